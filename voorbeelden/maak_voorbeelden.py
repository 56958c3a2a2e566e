#!/usr/bin/env python3
"""Writes the sample deals: the deal library aftarpel/ and a folder of the
other program under drive_c/Program Files/ZORP/.

    python3 maak_voorbeelden.py              write everything, then check it
    python3 maak_voorbeelden.py --controleer  only check the written files

Standard library only; the output is the same on every run.
"""

import os
import shutil
import sys

HIER = os.path.dirname(os.path.abspath(__file__))
AFTARPEL = os.path.join(HIER, "aftarpel")
DRIVE_C = os.path.join(HIER, "drive_c")
ZORP = os.path.join(DRIVE_C, "Program Files", "ZORP")
SPELLEN = os.path.join(ZORP, "spellen")

CODEPAGE = "cp1252"
CRLF = "\r\n"
RECORD = 532

# Seats clockwise, numbered as in the files (Wind 1..4).
WINDEN = ["Noord", "Oost", "Zuid", "West"]
# Suits in file order: the lead's suit digit and KaartCode both run S, H, R, K.
KLEUREN = ["S", "H", "R", "K"]
KLEURWOORD = ["Schoppen", "Harten", "Ruiten", "Klaveren"]
RANGTEKENS = "AHVBT98765432"                   # high to low, as the hands file writes them
RANGWAARDE = {t: 14 - i for i, t in enumerate(RANGTEKENS)}
RANGWOORD = {14: "Aas", 13: "Heer", 12: "Vrouw", 11: "Boer", 10: "T"}
RANGWOORD.update({r: str(r) for r in range(2, 10)})
# Bidding codes run the other way: 0 klaveren .. 3 schoppen, 4 sans atout.
BIEDCODE = {"K": "0", "R": "1", "H": "2", "S": "3", "SA": "4"}
ORDE = {1: "1234", 2: "2341", 3: "3412", 4: "4123"}
# Strain of a contract word as the bids write it.
BIEDKLEUR = {"Schoppen": "S", "Harten": "H", "Ruiten": "R", "Klaveren": "K", "SA": "SA"}


class Fout(Exception):
    pass


def kaart(tekst):
    """'HV' -> (1, 12): suit letter then rank character."""
    kleur, rang = tekst[0], tekst[1:]
    if kleur not in KLEUREN or rang not in RANGWAARDE:
        raise Fout("geen kaart: %r" % tekst)
    return KLEUREN.index(kleur), RANGWAARDE[rang]


def kaartcode(k):
    kleur, rang = k
    return 2200 + 13 * kleur + rang - 1


def uit_kaartcode(code):
    n = code - 2200
    if not 1 <= n <= 52:
        raise Fout("geen kaartcode: %d" % code)
    kleur = (n - 1) // 13
    return kleur, n - 13 * kleur + 1


def kaartnaam(k):
    return KLEUREN[k[0]] + RANGTEKENS[14 - k[1]]


def hand(tekst):
    """'S:762 H:H953 R:AH742 K:5' -> set of cards."""
    kaarten = set()
    for deel in tekst.split():
        kleur, rangen = deel.split(":")
        for r in rangen:
            kaarten.add(kaart(kleur + r))
    return kaarten


def volgende(wind, stap=1):
    return (wind - 1 + stap) % 4 + 1


# ---------------------------------------------------------------------------
# The deals. Hands per seat, the bidding in rows of Noord, Oost, Zuid, West
# (bid as "<level><strain>", "Pas", "-" for a seat before the dealer, "" for
# an empty cell; a "*" after a bid is its note), and the play as the cards of
# each trick in playing order, leader first.

SPELLEN_DATA = [
    {
        "zorp": "Spel 001",
        "bibliotheek": "KUF_Spel 001",
        "handen": {
            1: "S:762 H:H953 R:AH742 K:5",
            2: "S:HT83 H:2 R:63 K:T98642",
            3: "S:AV4 H:AVBT6 R:85 K:H73",
            4: "S:B95 H:874 R:VBT9 K:AVB",
        },
        "contract": ("Zuid", 4, "Harten"),
        "bieding": [
            ["Pas", "Pas", "1H", "Pas"],
            ["3H", "Pas", "4H", "Pas"],
            ["Pas", "Pas", "", ""],
        ],
        "spel": [
            "RV RA R3 R5",
            "K5 K4 KH KA",
            "H4 H3 H2 H6",
            "K7 KV H5 K6",
            "S2 S3 SV S5",
            "K3 KB H9 K8",
            "HH K2 HT H7",
            "RH R6 R8 R9",
            "R2 K9 HB RT",
            "HA H8 R4 KT",
            "HV RB R7 S8",
            "SA S9 S6 ST",
            "S4 SB S7 SH",
        ],
        "vraag": [
            "Zuid speelt 4 Harten. West komt uit met Ruiten Vrouw.",
            "Hoe maakt de leider zijn slagen? Denk aan het troeven in de blinde én aan de snit.",
        ],
        "antwoord": [
            "Neem de eerste slag met Ruiten Aas en speel meteen klaveren naar de Heer.",
            "Troef daarna twee klaveren in de blinde, vóór je troef trekt: anders zijn de troeven van de blinde op.",
            "De schoppensnit slaagt omdat Oost de Heer heeft. Zo maakt Zuid elf slagen.",
        ],
        "info": {
            "RV": "West komt uit met Ruiten Vrouw: de hoogste van een reeks (V-B-T-9).",
            "K5": "Eerst klaveren! De blinde moet straks twee keer klaveren kunnen troeven.~Troef trekken komt later.",
            "H4": "West speelt troef na: elke troefslag kost de blinde een troef die hij voor de klaveren nodig heeft.",
            "SV": "De snit in schoppen slaagt: Oost zit met de Heer.",
        },
    },
    {
        "zorp": "Spel 002",
        "bibliotheek": "KUF_Spel 002",
        "handen": {
            1: "S:A64 H:AV5 R:BT2 K:AV83",
            2: "S:HVBT9 H:B86 R:76 K:975",
            3: "S:852 H:H73 R:AV984 K:62",
            4: "S:73 H:T942 R:H53 K:HBT4",
        },
        "contract": ("Noord", 3, "SA"),
        "bieding": [
            ["1SA", "2S", "3SA", "Pas"],
            ["Pas", "Pas", "", ""],
        ],
        "spel": [
            "SH S2 S7 S4",
            "SV S5 S3 S6",
            "SB S8 H2 SA",
            "RB R6 R4 RH",
            "HT HV H6 H3",
            "RT R7 R8 R3",
            "R2 K5 RV R5",
            "RA K4 K3 K7",
            "R9 H4 K8 K9",
            "HH H9 H5 H8",
            "H7 KT HA HB",
            "KA S9 K2 KB",
            "KV ST K6 KH",
        ],
        "vraag": [
            "Noord speelt 3 SA. Oost komt uit met Schoppen Heer.",
            "Wanneer neemt Noord de Schoppen Aas, en waarom?",
        ],
        "antwoord": [
            "Noord houdt twee keer op en neemt pas de derde schoppen met de Aas.",
            "Daarna mag de ruitensnit mislukken: West heeft geen schoppen meer om na te spelen.",
            "Met een schoppen, drie harten, vier ruiten en de Klaveren Aas maakt Noord negen slagen.",
        ],
        "info": {
            "S4": "Noord duikt: de Schoppen Aas blijft nog liggen.",
            "SA": "Pas in de derde ronde neemt Noord met de Aas. West heeft nu geen schoppen meer.",
            "RH": "De ruitensnit mislukt, maar dat geeft niet: West kan Oost niet meer bereiken.",
        },
    },
    {
        # Renamed in the library, so there is no deal of the other program
        # under this name; the captions were typed in the captions editor,
        # which keeps a line break as CR LF.
        "zorp": None,
        "bibliotheek": "Spel 003",
        "handen": {
            1: "S:3 H:VBT9 R:HVBT2 K:H85",
            2: "S:T842 H:A7653 R:64 K:A9",
            3: "S:H75 H:82 R:975 K:BT643",
            4: "S:AVB96 H:H4 R:A83 K:V72",
        },
        "contract": ("West", 4, "Schoppen"),
        "bieding": [
            ["1R", "Pas", "Pas", "1S"],
            ["Pas", "2S", "Pas", "4S"],
            ["Pas", "Pas", "Pas", ""],
        ],
        "spel": [
            "RH R4 R9 RA",
            "R3 RV R6 R5",
            "HV HA H2 H4",
            "ST S5 S6 S3",
            "S8 S7 S9 H9",
            "R8 RT S2 R7",
            "S4 SH SA R2",
            "HH HT H3 H8",
            "SV RB K9 K3",
            "SB K5 H5 K4",
            "K2 K8 KA K6",
            "H7 KT K7 HB",
            "KH H6 KB KV",
        ],
        "vraag": [
            "West speelt 4 Schoppen. Noord komt uit met Ruiten Heer.~Hoe maakt West tien slagen?",
        ],
        "antwoord": [
            "West neemt met Ruiten Aas en geeft meteen een ruiten af.",
            "Na de troefsnit vanuit de blinde troeft de blinde de derde ruiten.",
            "West verliest alleen een ruiten, een harten en een klaveren.",
        ],
        "info": {
            "R3": "West geeft meteen een ruiten af. Zo kan de blinde later de derde ruiten troeven.",
            "ST": "Troefsnit vanuit de blinde." + CRLF
                  + "Heeft Zuid de Heer, dan verliest West geen troefslag.",
            "S2": "De blinde troeft de laatste ruiten van West.",
        },
    },
    {
        # Saved and not yet given captions.
        "zorp": "Spel 004",
        "bibliotheek": "KUF_Spel 004",
        "handen": {
            1: "S:HVB5 H:A4 R:8753 K:764",
            2: "S:7632 H:862 R:A942 K:T3",
            3: "S:A4 H:753 R:H6 K:AHVB82",
            4: "S:T98 H:HVBT9 R:VBT K:95",
        },
        "contract": ("Zuid", 5, "Klaveren"),
        "bieding": [
            ["Pas", "Pas", "1K", "1H"],
            ["1S", "Pas", "3K", "Pas"],
            ["4K", "Pas", "5K", "Pas"],
            ["Pas", "Pas", "", ""],
        ],
        "spel": [
            "HH HA H2 H3",
            "K4 K3 KA K5",
            "KH K9 K6 KT",
            "SA S8 S5 S2",
            "S4 S9 SH S3",
            "SV S6 H5 ST",
            "SB S7 H7 H9",
            "R3 R2 RH RT",
            "R6 RV R5 R4",
            "HV H4 H6 K2",
            "KV HB K7 H8",
            "KB HT R7 R9",
            "K8 RB R8 RA",
        ],
        "vraag": [
            "Zuid speelt 5 Klaveren na de uitkomst Harten Heer.",
            "Waar laat Zuid zijn harten?",
        ],
        "antwoord": [
            "Neem met Harten Aas en trek twee keer troef.",
            "Speel Schoppen Aas en dan schoppen naar de Heer: op Schoppen Vrouw en Boer gaan twee harten weg.",
            "Speel daarna ruiten naar de Heer.",
        ],
        "info": {},
    },
    {
        # Not prepared yet: no play; Oost deals.
        "zorp": "Spel 010",
        "bibliotheek": None,
        "handen": {
            1: "S:B4 H:T987 R:632 K:AT95",
            2: "S:AV3 H:HB4 R:AT5 K:HB72",
            3: "S:HT986 H:V52 R:87 K:V64",
            4: "S:752 H:A63 R:HVB94 K:83",
        },
        "contract": ("Oost", 3, "SA"),
        "uitkomst": "ST",
        "bieding": [
            ["-", "1K", "1S", "2R"],
            ["Pas", "2SA", "Pas", "3SA"],
            ["Pas", "Pas", "Pas", ""],
        ],
        "spel": None,
        "vraag": [
            "Oost speelt 3 SA. Zuid komt uit met Schoppen 10.",
            "Welke kaart legt Oost in de eerste slag?",
        ],
        "antwoord": [
            "Oost neemt met de Vrouw: de Aas houdt de schoppen dan nog een keer tegen.",
            "Daarna speelt hij eerst Ruiten Aas en Ruiten 10 uit zijn eigen hand, zodat de ruiten niet blokkeren.",
            "Twee schoppen, twee harten en vijf ruiten zijn negen slagen.",
        ],
        "info": None,
    },
    {
        "zorp": "Spel 011",
        "bibliotheek": None,
        "handen": {
            1: "S:A5 H:H4 R:AHB973 K:V82",
            2: "S:HVBT94 H:85 R:8 K:H763",
            3: "S:863 H:A972 R:VT64 K:A5",
            4: "S:72 H:VBT63 R:52 K:BT94",
        },
        "contract": ("Noord", 5, "Ruiten"),
        "uitkomst": "SH",
        "bieding": [
            ["1R", "2S", "3S*", "Pas"],
            ["4R", "Pas", "5R", "Pas"],
            ["Pas", "Pas", "", ""],
        ],
        "spel": None,
        "vraag": [
            "Noord speelt 5 Ruiten. Oost komt uit met Schoppen Heer.",
            "Hoeveel verliezers telt Noord, en wat doet hij eraan?",
        ],
        "antwoord": [
            "Noord verliest een schoppen en misschien twee klaveren.",
            "Hij trekt troef, neemt de Klaveren Aas en speelt klaveren naar de Vrouw; de laatste klaveren troeft hij in de blinde.",
            "Zo verliest hij hoogstens één schoppen en één klaveren.",
        ],
        "info": None,
    },
]


# ---------------------------------------------------------------------------
# Checks on the deal as data, before anything is written.

def controleer_handen(handen, naam):
    alle = set()
    for w in range(1, 5):
        if len(handen[w]) != 13:
            raise Fout("%s: %s heeft %d kaarten" % (naam, WINDEN[w - 1], len(handen[w])))
        if alle & handen[w]:
            raise Fout("%s: kaart dubbel bij %s" % (naam, WINDEN[w - 1]))
        alle |= handen[w]
    if len(alle) != 52:
        raise Fout("%s: geen volledig spel" % naam)


def troef_van(kleurwoord):
    return KLEURWOORD.index(kleurwoord) if kleurwoord in KLEURWOORD else None


def winnaar(slag, troef):
    """slag: list of (wind, card) in playing order; returns the winning wind."""
    gevraagd = slag[0][1][0]
    def sterkte(item):
        k = item[1]
        if troef is not None and k[0] == troef:
            return (2, k[1])
        if k[0] == gevraagd:
            return (1, k[1])
        return (0, 0)
    return max(slag, key=sterkte)[0]


def speel_af(handen, uitkomer, troef, slagen, naam):
    """Checks a recorded play; returns per trick (seat that led, {wind: card}).

    slagen: per trick the cards in playing order; the seat of a card is its
    holder, which must be the leader and then the seats after him clockwise.
    """
    eigenaar = {k: w for w, h in handen.items() for k in h}
    over = {w: set(h) for w, h in handen.items()}
    if len(slagen) != 13:
        raise Fout("%s: %d slagen" % (naam, len(slagen)))
    aan_slag = uitkomer
    resultaat = []
    gezien = set()
    for nr, slag in enumerate(slagen, 1):
        if len(slag) != 4:
            raise Fout("%s slag %d: %d kaarten" % (naam, nr, len(slag)))
        gespeeld = []
        for i, k in enumerate(slag):
            wind = volgende(aan_slag, i)
            if k in gezien:
                raise Fout("%s slag %d: %s al gespeeld" % (naam, nr, kaartnaam(k)))
            if eigenaar[k] != wind:
                raise Fout("%s slag %d: %s is niet van %s" % (naam, nr, kaartnaam(k), WINDEN[wind - 1]))
            if i > 0:
                gevraagd = slag[0][0]
                if k[0] != gevraagd and any(x[0] == gevraagd for x in over[wind]):
                    raise Fout("%s slag %d: %s bekent niet" % (naam, nr, WINDEN[wind - 1]))
            over[wind].discard(k)
            gezien.add(k)
            gespeeld.append((wind, k))
        resultaat.append((aan_slag, dict(gespeeld)))
        aan_slag = winnaar(gespeeld, troef)
    if len(gezien) != 52:
        raise Fout("%s: niet alle kaarten gespeeld" % naam)
    return resultaat


def slagen_voor_leider(resultaat, troef, leider):
    """Tricks won by the declarer's side."""
    kant = leider % 2
    n = 0
    for aan_slag, kaarten in resultaat:
        volgorde = [(volgende(aan_slag, i), kaarten[volgende(aan_slag, i)]) for i in range(4)]
        if winnaar(volgorde, troef) % 2 == kant:
            n += 1
    return n


def lees_bieding(rijen):
    """Calls in bidding order from rows of Noord..West, notes dropped."""
    return [(w, c.rstrip("*")) for rij in rijen for w, c in enumerate(rij, 1) if c not in ("", "-")]


def eindcontract(calls):
    """Last bid and its declarer: the first of that side to name the strain."""
    laatste = None
    for i, (w, c) in enumerate(calls):
        if c != "Pas":
            laatste = i
    if laatste is None:
        raise Fout("geen bod")
    w, c = calls[laatste]
    niveau, kleur = int(c[0]), c[1:]
    if len(calls) - laatste != 4 or any(x[1] != "Pas" for x in calls[laatste + 1:]):
        raise Fout("bieding eindigt niet met drie keer pas")
    for w2, c2 in calls:
        if c2 != "Pas" and c2[1:] == kleur and w2 % 2 == w % 2:
            return w2, niveau, kleur
    raise Fout("geen leider")


def controleer_bieding_volgorde(rijen):
    """Calls must stand in seat order from the dealer on, with nothing after the end."""
    plat = [c for rij in rijen for c in rij]
    begin = 0
    while plat[begin] == "-":
        begin += 1
    if begin > 3:
        raise Fout("bieding begint niet in de eerste rij")
    eind = begin
    while eind < len(plat) and plat[eind] not in ("", "-"):
        eind += 1
    if any(c != "" for c in plat[eind:]):
        raise Fout("gat in de bieding")
    if len(rijen) > 9:
        raise Fout("meer dan negen rijen")


# ---------------------------------------------------------------------------
# File texts.

def tekst_handen(handen):
    regels = []
    for w in range(1, 5):
        for s in range(4):
            rangen = sorted((k[1] for k in handen[w] if k[0] == s), reverse=True)
            regels.append("".join(RANGTEKENS[14 - r] for r in rangen))
    return regels


def tekst_uitkomst(uitkomer, k):
    return "%s - %d%s" % (WINDEN[uitkomer - 1], k[0], RANGWOORD[k[1]])


def tekst_contract(contract):
    wie, niveau, kleur = contract
    return "%s %d %s" % (wie, niveau, kleur)


def tekst_bieding(rijen):
    regels = ["Bieding"]
    for w in range(4):
        for r in range(9):
            cel = rijen[r][w] if r < len(rijen) else ""
            bod, code, noot = cel, "", ""
            if bod.endswith("*"):
                bod, noot = bod[:-1], "*"
            if bod and bod[0].isdigit():
                bod, code = bod[0], BIEDCODE[bod[1:]]
            regels.append("%s~%s~%s" % (bod, code, noot))
    return regels


def tekst_aftarpel(resultaat):
    regels = []
    for aan_slag, kaarten in resultaat:
        regels.append("|".join([ORDE[aan_slag]] + [str(kaartcode(kaarten[w])) for w in range(1, 5)]))
    return regels


def bytes_informatie(bijschriften):
    """52 records of 532 bytes: '<n>|<caption>' padded with blanks."""
    uit = b""
    for n in range(1, 53):
        if "|" in bijschriften.get(n, ""):
            raise Fout("bijschrift %d bevat |" % n)
        record = ("%d|%s" % (n, bijschriften.get(n, ""))).encode(CODEPAGE)
        if len(record) > RECORD:
            raise Fout("bijschrift %d te lang" % n)
        uit += record.ljust(RECORD, b" ")
    return uit


def regels_naar_bytes(regels):
    return "".join(r + CRLF for r in regels).encode(CODEPAGE)


# ---------------------------------------------------------------------------
# Building and writing.

def bouw(spel):
    """All file contents of one deal: {kind: bytes}, plus a summary."""
    naam = spel["bibliotheek"] or spel["zorp"]
    handen = {w: hand(t) for w, t in spel["handen"].items()}
    controleer_handen(handen, naam)
    leider = WINDEN.index(spel["contract"][0]) + 1
    uitkomer = volgende(leider)
    troef = troef_van(spel["contract"][2])
    if spel["contract"][2] != "SA" and troef is None:
        raise Fout("%s: onbekende kleur" % naam)

    controleer_bieding_volgorde(spel["bieding"])
    calls = lees_bieding(spel["bieding"])
    if eindcontract(calls) != (leider, spel["contract"][1], BIEDKLEUR[spel["contract"][2]]):
        raise Fout("%s: bieding past niet bij het contract" % naam)

    bestanden = {}
    samenvatting = {"naam": naam, "contract": tekst_contract(spel["contract"])}
    if spel["spel"] is not None:
        slagen = [[kaart(t) for t in s.split()] for s in spel["spel"]]
        uitkaart = slagen[0][0]
        resultaat = speel_af(handen, uitkomer, troef, slagen, naam)
        bestanden["aftarpel"] = regels_naar_bytes(tekst_aftarpel(resultaat))
        volgorde = [k for s in slagen for k in s]
        bijschriften = {}
        for t, b in spel["info"].items():
            bijschriften[volgorde.index(kaart(t)) + 1] = b
        bestanden["informatie"] = bytes_informatie(bijschriften)
        samenvatting["bijschriften"] = sorted(bijschriften)
        samenvatting["slagen"] = slagen_voor_leider(resultaat, troef, leider)
    else:
        uitkaart = kaart(spel["uitkomst"])
        if uitkaart not in handen[uitkomer]:
            raise Fout("%s: uitkomst niet in de hand van %s" % (naam, WINDEN[uitkomer - 1]))
    samenvatting["uitkomst"] = tekst_uitkomst(uitkomer, uitkaart)

    bestanden["handen"] = regels_naar_bytes(tekst_handen(handen))
    bestanden["Contract"] = regels_naar_bytes([tekst_contract(spel["contract"])])
    bestanden["Uitkomst"] = regels_naar_bytes([tekst_uitkomst(uitkomer, uitkaart)])
    bestanden["bieding"] = regels_naar_bytes(tekst_bieding(spel["bieding"]))
    bestanden["vraag"] = regels_naar_bytes(spel["vraag"])
    bestanden["antwoord"] = regels_naar_bytes(spel["antwoord"])
    return bestanden, samenvatting


VAN_ZORP = ["handen", "Contract", "Uitkomst", "bieding", "vraag", "antwoord"]


def schrijf(pad, inhoud):
    os.makedirs(os.path.dirname(pad), exist_ok=True)
    with open(pad, "wb") as f:
        f.write(inhoud)


def maak():
    # Both trees are output of this script only; start clean so that a
    # renamed or dropped deal leaves nothing behind.
    for map_ in (AFTARPEL, DRIVE_C):
        if os.path.isdir(map_):
            shutil.rmtree(map_)
    schrijf(os.path.join(ZORP, "ZORP.exe"),
            b"Plaatshouder voor ZORP.exe: de voorbereiding zoekt alleen of dit bestand bestaat en niet leeg is." + CRLF.encode())
    samenvattingen = []
    for spel in SPELLEN_DATA:
        bestanden, samenvatting = bouw(spel)
        samenvattingen.append(samenvatting)
        if spel["zorp"]:
            for soort in VAN_ZORP:
                schrijf(os.path.join(SPELLEN, spel["zorp"], "%s %s.txt" % (spel["zorp"], soort)),
                        bestanden[soort])
        if spel["bibliotheek"]:
            naam = spel["bibliotheek"]
            for soort in VAN_ZORP + ["aftarpel", "informatie"]:
                schrijf(os.path.join(AFTARPEL, naam, "%s %s.txt" % (naam, soort)), bestanden[soort])
    return samenvattingen


# ---------------------------------------------------------------------------
# Second check: reads the files back from disk and knows nothing of the data
# above beyond the layouts.

def lees_regels(pad):
    with open(pad, "rb") as f:
        data = f.read()
    if not data.endswith(b"\r\n"):
        raise Fout("%s: laatste regel zonder CR LF" % pad)
    delen = data[:-2].split(b"\r\n")
    for d in delen:
        if b"\r" in d or b"\n" in d:
            raise Fout("%s: losse CR of LF" % pad)
    tekst = data.decode(CODEPAGE)
    if tekst.encode(CODEPAGE) != data:
        raise Fout("%s: geen zuiver %s" % (pad, CODEPAGE))
    try:
        data.decode("utf-8")
        utf8 = True
    except UnicodeDecodeError:
        utf8 = False
    if utf8 and any(b >= 0x80 for b in data):
        raise Fout("%s: lijkt UTF-8" % pad)
    return [d.decode(CODEPAGE) for d in delen]


def lees_handen_bestand(pad):
    regels = lees_regels(pad)
    if len(regels) != 16:
        raise Fout("%s: %d regels" % (pad, len(regels)))
    handen = {w: set() for w in range(1, 5)}
    for n, regel in enumerate(regels):
        if len(regel) > 13:
            raise Fout("%s: regel %d te lang" % (pad, n + 1))
        waarden = [RANGWAARDE[t] for t in regel]
        if waarden != sorted(waarden, reverse=True):
            raise Fout("%s: regel %d niet van hoog naar laag" % (pad, n + 1))
        for t in regel:
            handen[n // 4 + 1].add((n % 4, RANGWAARDE[t]))
    controleer_handen(handen, pad)
    return handen


def lees_contract_bestand(pad):
    woorden = lees_regels(pad)[0].split(" ")
    if len(woorden) != 3 or woorden[0] not in WINDEN or not woorden[1].isdigit():
        raise Fout("%s: geen contractregel" % pad)
    if woorden[2] not in BIEDKLEUR:
        raise Fout("%s: onbekende kleur %r" % (pad, woorden[2]))
    return WINDEN.index(woorden[0]) + 1, int(woorden[1]), woorden[2]


def lees_uitkomst_bestand(pad):
    regel = lees_regels(pad)[0]
    wind, rest = regel.split(" - ")
    omgekeerd = {v: k for k, v in RANGWOORD.items()}
    if wind not in WINDEN or rest[0] not in "0123" or rest[1:] not in omgekeerd:
        raise Fout("%s: geen uitkomstregel" % pad)
    return WINDEN.index(wind) + 1, (int(rest[0]), omgekeerd[rest[1:]])


def lees_bieding_bestand(pad):
    regels = lees_regels(pad)
    if len(regels) != 37:
        raise Fout("%s: %d regels" % (pad, len(regels)))
    for r in regels[1:]:
        bod, code, noot = r.split("~")
        if code not in ("", "0", "1", "2", "3", "4"):
            raise Fout("%s: code %r" % (pad, code))
        if code and not bod.isdigit():
            raise Fout("%s: code zonder niveau" % pad)
    # back into rows of Noord..West, bids as "<level><strain>"
    naar_kleur = {v: k for k, v in BIEDCODE.items()}
    cellen = [r.split("~") for r in regels[1:]]
    rijen = [[c[0] + naar_kleur.get(c[1], "") for c in (cellen[w * 9 + r] for w in range(4))]
             for r in range(9)]
    controleer_bieding_volgorde(rijen)
    return eindcontract(lees_bieding(rijen))


def lees_aftarpel_bestand(pad):
    regels = lees_regels(pad)
    if len(regels) != 13:
        raise Fout("%s: %d regels" % (pad, len(regels)))
    slagen = []
    codes = set()
    for regel in regels:
        velden = regel.split("|")
        if len(velden) != 5 or velden[0] not in ORDE.values():
            raise Fout("%s: geen slagregel %r" % (pad, regel))
        for v in velden[1:]:
            if len(v) != 4 or not v.isdigit():
                raise Fout("%s: kaartcode %r" % (pad, v))
            codes.add(int(v))
        slagen.append((int(velden[0][0]), {w: uit_kaartcode(int(velden[w])) for w in range(1, 5)}))
    if codes != set(range(2201, 2253)):
        raise Fout("%s: niet elke kaartcode precies een keer" % pad)
    return slagen


def lees_informatie_bestand(pad):
    with open(pad, "rb") as f:
        data = f.read()
    if len(data) != 52 * RECORD:
        raise Fout("%s: %d bytes" % (pad, len(data)))
    if data.decode(CODEPAGE).encode(CODEPAGE) != data:
        raise Fout("%s: geen zuiver %s" % (pad, CODEPAGE))
    bijschriften = {}
    for n in range(1, 53):
        record = data[(n - 1) * RECORD:n * RECORD].decode(CODEPAGE)
        kop, _, rest = record.partition("|")
        if kop != str(n) or "|" in rest:
            raise Fout("%s: record %d" % (pad, n))
        rest = rest.rstrip(" ")
        if rest:
            bijschriften[n] = rest
    return bijschriften


def controleer_spelmap(map_, naam, met_spel):
    def pad(soort):
        return os.path.join(map_, "%s %s.txt" % (naam, soort))
    verwacht = set("%s %s.txt" % (naam, s) for s in VAN_ZORP + (["aftarpel", "informatie"] if met_spel else []))
    aanwezig = set(os.listdir(map_))
    if aanwezig != verwacht:
        raise Fout("%s: bestanden %s" % (map_, sorted(aanwezig ^ verwacht)))
    if len(set(n.lower() for n in aanwezig)) != len(aanwezig):
        raise Fout("%s: twee bestanden van een soort" % map_)

    handen = lees_handen_bestand(pad("handen"))
    leider, niveau, kleurwoord = lees_contract_bestand(pad("Contract"))
    troef = troef_van(kleurwoord)
    uitkomer, uitkaart = lees_uitkomst_bestand(pad("Uitkomst"))
    if uitkomer != volgende(leider):
        raise Fout("%s: uitkomst niet links van de leider" % naam)
    if uitkaart not in handen[uitkomer]:
        raise Fout("%s: uitkomstkaart niet in de hand" % naam)
    if lees_bieding_bestand(pad("bieding")) != (leider, niveau, BIEDKLEUR[kleurwoord]):
        raise Fout("%s: bieding past niet bij het contract" % naam)
    for soort in ("vraag", "antwoord"):
        if not lees_regels(pad(soort)):
            raise Fout("%s: %s leeg" % (naam, soort))
    vraag = lees_regels(pad("vraag"))
    if not 1 <= len(vraag) <= 3:
        raise Fout("%s: vraag van %d regels" % (naam, len(vraag)))
    info = None
    if met_spel:
        slagen = lees_aftarpel_bestand(pad("aftarpel"))
        if slagen[0][0] != uitkomer or slagen[0][1][uitkomer] != uitkaart:
            raise Fout("%s: eerste slag past niet bij de uitkomst" % naam)
        # replay against the hands file
        over = {w: set(h) for w, h in handen.items()}
        aan_slag = uitkomer
        for nr, (eerste, kaarten) in enumerate(slagen, 1):
            if eerste != aan_slag:
                raise Fout("%s slag %d: verkeerde uitkomer" % (naam, nr))
            gevraagd = kaarten[eerste][0]
            for w in range(1, 5):
                k = kaarten[w]
                if k not in over[w]:
                    raise Fout("%s slag %d: %s niet in de hand van %s" % (naam, nr, kaartnaam(k), WINDEN[w - 1]))
                if k[0] != gevraagd and any(x[0] == gevraagd for x in over[w]):
                    raise Fout("%s slag %d: %s bekent niet" % (naam, nr, WINDEN[w - 1]))
            for w in range(1, 5):
                over[w].discard(kaarten[w])
            troeven = [w for w in range(1, 5) if kaarten[w][0] == troef]
            kandidaten = troeven or [w for w in range(1, 5) if kaarten[w][0] == gevraagd]
            aan_slag = max(kandidaten, key=lambda w: kaarten[w][1])
        info = lees_informatie_bestand(pad("informatie"))
    return info


def controleer():
    meldingen = []
    exe = os.path.join(ZORP, "ZORP.exe")
    if not os.path.isfile(exe) or os.path.getsize(exe) == 0:
        raise Fout("ZORP.exe ontbreekt of is leeg")
    zorp = sorted(os.listdir(SPELLEN))
    bieb = sorted(os.listdir(AFTARPEL))
    for naam in zorp:
        controleer_spelmap(os.path.join(SPELLEN, naam), naam, False)
    for naam in bieb:
        info = controleer_spelmap(os.path.join(AFTARPEL, naam), naam, True)
        meldingen.append("%s: bijschriften bij kaart %s" % (naam, ", ".join(map(str, sorted(info))) or "geen"))
        # a prepared deal made from the other program carries its files unchanged
        if naam.startswith("KUF_"):
            bron = naam[len("KUF_"):]
            if bron not in zorp:
                raise Fout("%s: geen bron %s" % (naam, bron))
            for soort in VAN_ZORP:
                with open(os.path.join(SPELLEN, bron, "%s %s.txt" % (bron, soort)), "rb") as a, \
                        open(os.path.join(AFTARPEL, naam, "%s %s.txt" % (naam, soort)), "rb") as b:
                    if a.read() != b.read():
                        raise Fout("%s: %s wijkt af van %s" % (naam, soort, bron))
    niet_voorbereid = [z for z in zorp if "KUF_" + z not in bieb]
    if not niet_voorbereid:
        raise Fout("geen spel van ZORP dat nog niet is voorbereid")
    meldingen.append("ZORP: %s; nog niet voorbereid: %s" % (", ".join(zorp), ", ".join(niet_voorbereid)))
    return meldingen


def main(argv):
    try:
        if "--controleer" not in argv:
            for s in maak():
                print("%-13s %-16s uitkomst %-16s bijschriften %s%s" % (
                    s["naam"], s["contract"], s["uitkomst"],
                    s.get("bijschriften", "-"),
                    "  (%d slagen)" % s["slagen"] if "slagen" in s else ""))
        for m in controleer():
            print(m)
    except Fout as f:
        print("FOUT: %s" % f, file=sys.stderr)
        return 1
    print("in orde")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
