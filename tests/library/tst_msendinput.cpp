// The keystroke sender: the events a key string becomes, the queue's growth, and
// the keys reaching the focused box.

#include "fout.h"
#include "msendinput.h"
#include "testhulp.h"
#include "toetsenbord.h"

#include <QLineEdit>
#include <QtTest>

namespace {

// Each event as "<key code>d" for a press or "<key code>u<scan code>" for a release
// (hexadecimal), "e" for the extended flag, "U<code unit>" for a Unicode event.
QString Beschrijf(const QList<MSendInput::KeyEvent>& events)
{
    // An event becomes one word and words keep queue order, so a row's expected text fixes both
    // which events arise and their sequence. For {END} the press gives "23de" (key 23, down,
    // extended) and the release "23u4f". An extended flag on a release is not shown.
    QStringList uit;
    for (const auto& e : events) {
        QString s;
        // Unicode is tested first because a Unicode release carries the release flag too and would
        // otherwise print as an ordinary key. The trailing d or u is the direction, not a hex
        // digit: "Ud83dd" is code unit d83d going down.
        if (e.dwFlags & Toetsenbord::Unicode)
            s = QStringLiteral("U%1%2").arg(e.wScan, 0, 16).arg(e.dwFlags & Toetsenbord::Los ? "u" : "d");
        else if (e.dwFlags & Toetsenbord::Los)
            s = QStringLiteral("%1u%2").arg(e.wVk, 0, 16).arg(e.wScan, 0, 16);
        else
            s = QStringLiteral("%1d").arg(e.wVk, 0, 16) + (e.dwFlags & Toetsenbord::Uitgebreid ? "e" : "");
        // Presses are expected to carry scan code 0 and releases the real one. A press that breaks
        // this gets "!scan", which occurs in no expected text, so its row fails.
        if (!(e.dwFlags & Toetsenbord::Los) && !(e.dwFlags & Toetsenbord::Unicode) && e.wScan != 0) s += "!scan";
        // The remaining fields are fixed for all three kinds of event: type 1, time 0 and no extra
        // info. A deviation shows up as "!veld" without each row having to spell these fields out.
        if (e.type != 1 || e.time != 0 || e.dwExtraInfo != 0) s += "!veld";
        uit << s;
    }
    return uit.join(u' ');
}

// Press and release of the plain A key, without Shift. The repeat rows and the Caps Lock rows
// share it.
const char* kA = "41d 41u1e";

} // namespace

class TestMSendInput : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs this after each test function and each data row, also after a failed one. The
    // receivers installed below capture local variables by reference, so one left in place would
    // write to variables that no longer exist.
    void cleanup()
    {
        Toetsenbord::ZetCapsLock(false);
        Toetsenbord::ZetOntvanger({});
    }

    void gebeurtenissen_data()
    {
        QTest::addColumn<QString>("toetsen");
        QTest::addColumn<QString>("verwacht");
        // Shift goes down, End is pressed and released, Shift comes up. The Shift release carries
        // scan code 0, unlike the release of End.
        QTest::newRow("shift end") << "+{END}" << "10d 23de 23u4f 10u0";
        QTest::newRow("leeg") << "" << "";
        QTest::newRow("tilde is enter") << "~" << "dd du1c";
        // Braces take away a character's special meaning. These characters sit on the shifted side
        // of their keys, so each row has a Shift pair around the key; a bare ~, by contrast, is
        // Enter.
        QTest::newRow("accolade tilde") << "{~}" << "10d c0d c0u29 10u0";
        QTest::newRow("accolade plus") << "{+}" << "10d bbd bbud 10u0";
        QTest::newRow("accolade procent") << "{%}" << "10d 35d 35u6 10u0";
        QTest::newRow("accolade dakje") << "{^}" << "10d 36d 36u7 10u0";
        QTest::newRow("accolade haakje") << "{(}" << "10d 39d 39ua 10u0";
        QTest::newRow("accolade open") << "{{}" << "10d dbd dbu1a 10u0";
        QTest::newRow("accolade sluit") << "{}}" << "10d ddd ddu1b 10u0";
        QTest::newRow("herhaling") << "{a 3}" << QStringLiteral("%1 %1 %1").arg(kA);
        // A count that is zero, negative, not a number, or separated by two blanks does not
        // suppress the key: it is sent once.
        QTest::newRow("herhaling 0") << "{LEFT 0}" << "25de 25u4b";
        QTest::newRow("herhaling negatief") << "{LEFT -2}" << "25de 25u4b";
        QTest::newRow("herhaling geen getal") << "{LEFT x}" << "25de 25u4b";
        QTest::newRow("twee blanco's") << "{LEFT  3}" << "25de 25u4b";
        // Fractional counts round half to even, so 2.5 gives two repeats and 3.5 gives four.
        QTest::newRow("half naar even") << "{a 2.5}" << QStringLiteral("%1 %1").arg(kA);
        QTest::newRow("half naar even op") << "{TAB 3.5}" << "9d 9uf 9d 9uf 9d 9uf 9d 9uf";
        QTest::newRow("kleine letters") << "{left}" << "25de 25u4b";
        // PAUSE and BREAK share key code 13 and scan code 45. The extended flag on the press is
        // what tells them apart.
        QTest::newRow("pause niet uitgebreid") << "{PAUSE}{BREAK}" << "13d 13u45 13de 13u45";
        QTest::newRow("f16") << "{F16}{f1}" << "7fd 7fu67 70d 70u3b";
        // An unknown name falls back to its first character, typed as a capital with Shift; the YZ
        // is dropped.
        QTest::newRow("onbekende naam") << "{XYZ}" << "10d 58d 58u2d 10u0";
        // An opening brace without a partner disappears and the keys before it stay. In the next
        // row the unclosed parenthesis disappears too, but the text after it is still typed.
        QTest::newRow("open accolade valt weg") << "abc{" << "41d 41u1e 42d 42u30 43d 43u2e";
        QTest::newRow("open haakje valt weg") << "a(bc" << "41d 41u1e 42d 42u30 43d 43u2e";
        // With nothing in the group, the closing parenthesis is typed as a character: Shift and
        // the 0 key.
        QTest::newRow("leeg groepje") << "()" << "10d 30d 30ub 10u0";
        // Inside a group a + is a character, not a modifier: it is typed with its own Shift pair,
        // and b follows without Shift. Control stays down until the group ends.
        QTest::newRow("ctrl over groep") << "^(a+b)" << "11d 41d 41u1e 10d bbd bbud 10u0 42d 42u30 11u0";
        QTest::newRow("shift over groep") << "+(ab)" << "10d 41d 41u1e 42d 42u30 10u0";
        QTest::newRow("geneste modifiers") << "+^a" << "10d 11d 41d 41u1e 11u0 10u0";
        // The Shift from + also serves the capital, so there is one Shift pair. Two plus signs, as
        // in "++a", do press Shift twice.
        QTest::newRow("hoofdletter onder plus") << "+A" << "10d 41d 41u1e 10u0";
        QTest::newRow("hoofdletter") << "A" << "10d 41d 41u1e 10u0";
        // A modifier with no key after it is still released, so no key remains held down.
        QTest::newRow("modifier aan het eind") << "a%" << "41d 41u1e 12d 12u0";
        QTest::newRow("twee modifiers aan het eind") << "+^" << "10d 11d 11u0 10u0";
        QTest::newRow("dubbele shift") << "++a" << "10d 10d 41d 41u1e 10u0 10u0";
        // Modifiers reach over one token: both are released after {LEFT}, and b is typed bare.
        QTest::newRow("modifiers over accolade") << "%^{LEFT}b" << "12d 11d 25de 25u4b 11u0 12u0 42d 42u30";
        // A character beyond the BMP is two UTF-16 units. Each unit gets its own press and
        // release, high surrogate first.
        QTest::newRow("buiten het bmp") << QStringLiteral("\U0001F600") << "Ud83dd Ud83du Ude00d Ude00u";
        QTest::newRow("euro") << QStringLiteral("\u20AC") << "U20acd U20acu";
        QTest::newRow("grieks") << QStringLiteral("\u03B1") << "U3b1d U3b1u";
        QTest::newRow("zonder toets") << QStringLiteral("\u00E9") << "Ue9d Ue9u";
        // Code 1 is typed as A with Control and Alt. These two are released in the order they were
        // pressed, unlike written modifiers, which are released innermost first.
        QTest::newRow("ctrl-letter teken") << QStringLiteral("\x01") << "11d 12d 41d 41u1e 11u0 12u0";
        QTest::newRow("cijfer en leesteken") << "1;" << "31d 31u2 bad bau27";
    }

    void gebeurtenissen()
    {
        QFETCH(QString, toetsen);
        QFETCH(QString, verwacht);
        QCOMPARE(Beschrijf(MSendInput::ParseKeyString(toetsen).events), verwacht);
    }

    void haakjes_data()
    {
        // Groups and braces as the grammar reads them, closed, nested and left open.
        QTest::addColumn<QString>("toetsen");
        QTest::addColumn<QStringList>("verwacht");
        const QString a = kA, b = QStringLiteral("42d 42u30"), c = QStringLiteral("43d 43u2e");
        const QString open = QStringLiteral("10d 39d 39ua 10u0"), sluit = QStringLiteral("10d 30d 30ub 10u0");
        const QString accOpen = QStringLiteral("10d dbd dbu1a 10u0"), accSluit = QStringLiteral("10d ddd ddu1b 10u0");
        const QString shift = QStringLiteral("10d"), shiftLos = QStringLiteral("10u0");
        QTest::newRow("group in a group") << "(a(b)c)" << QStringList{a, open, b, c, sluit};
        QTest::newRow("groups deep") << "((((a))))" << QStringList{open, open, open, a, sluit, sluit, sluit};
        QTest::newRow("two opens, one close") << "((a)" << QStringList{open, a};
        QTest::newRow("opens only") << "(((" << QStringList{};
        QTest::newRow("opens before a letter") << "((a" << QStringList{a};
        QTest::newRow("group, then an open") << "(a)(b" << QStringList{a, b};
        QTest::newRow("two groups") << "(a)(b)" << QStringList{a, b};
        QTest::newRow("brace in a group") << "({a})" << QStringList{accOpen, a, accSluit};
        QTest::newRow("open brace in a group") << "({)}" << QStringList{accOpen, accSluit};
        QTest::newRow("group of an open brace") << "(({)" << QStringList{open, accOpen};
        QTest::newRow("open group before braces") << "({}" << QStringList{accSluit};
        QTest::newRow("enter in a group") << "(~)" << QStringList{QStringLiteral("dd du1c")};
        QTest::newRow("open bracket in braces") << "{(}" << QStringList{open};
        QTest::newRow("close bracket in braces") << "{)}" << QStringList{sluit};
        QTest::newRow("group in braces") << "{(a)}" << QStringList{open};
        QTest::newRow("name with a group") << "{a(b)}" << QStringList{a};
        QTest::newRow("count of a bracket") << "{LEFT (}" << QStringList{QStringLiteral("25de 25u4b")};
        QTest::newRow("braces, then a group left open") << "{(}(a" << QStringList{open, a};
        QTest::newRow("open brace in braces") << "{{a}" << QStringList{accOpen};
        QTest::newRow("braces of an open brace") << "{{}}" << QStringList{accOpen, accSluit};
        QTest::newRow("close braces after") << "{}}}" << QStringList{accSluit, accSluit};
        QTest::newRow("empty braces") << "{}" << QStringList{accSluit};
        QTest::newRow("open braces before a letter") << "{{{a" << QStringList{a};
        QTest::newRow("braces, then one open") << "{a}{b" << QStringList{a, b};
        QTest::newRow("two braces") << "{a}{b}" << QStringList{a, b};
        QTest::newRow("shift over a dropped open") << "+(a" << QStringList{shift, shiftLos, a};
        QTest::newRow("shift over a dropped brace") << "+{a" << QStringList{shift, shiftLos, a};
        const QString mib(1024 * 1024, u'(');
        QTest::newRow("1 MiB of open brackets") << mib + u'a' << QStringList{a};
        QTest::newRow("1 MiB of open braces") << QString(1024 * 1024, u'{') + u'a' << QStringList{a};
        QTest::newRow("1 MiB of opens, both kinds") << QString(512 * 1024, u'{') + QString(512 * 1024, u'(') + u'a'
                                                    << QStringList{a};
    }

    void haakjes()
    {
        QFETCH(QString, toetsen);
        QFETCH(QStringList, verwacht);
        QCOMPARE(Beschrijf(MSendInput::ParseKeyString(toetsen).events), verwacht.join(u' '));
    }

    // With Caps Lock on, Shift is inverted for letters written directly: "a" needs it and "A" does
    // not. Digits and punctuation keep their usual Shift, and a letter in braces is sent as the
    // bare key.
    void capsLock_data()
    {
        QTest::addColumn<QString>("toetsen");
        QTest::addColumn<QString>("verwacht");
        QTest::newRow("kleine letter krijgt shift") << "a" << "10d 41d 41u1e 10u0";
        QTest::newRow("hoofdletter zonder") << "A" << kA;
        QTest::newRow("cijfer niet") << "1" << "31d 31u2";
        QTest::newRow("leesteken niet") << "!" << "10d 31d 31u2 10u0";
        QTest::newRow("accolade niet") << "{a}" << kA;
    }

    void capsLock()
    {
        QFETCH(QString, toetsen);
        QFETCH(QString, verwacht);
        // Must be set before parsing, because the Shift events are decided while the string is
        // parsed. It is switched off again in cleanup().
        Toetsenbord::ZetCapsLock(true);
        QCOMPARE(Beschrijf(MSendInput::ParseKeyString(toetsen).events), verwacht);
    }

    void sleutelTabel()
    {
        // Pins the size of the name table, so adding or losing a name fails here. Lookup ignores
        // case, and an unknown name gives code 0 and counts as not extended.
        QCOMPARE(MSendInput::KeyNameCount(), 46);
        QCOMPARE(MSendInput::LookupKeyCode(QStringLiteral("prtsc")), 44);
        QCOMPARE(MSendInput::LookupKeyCode(QStringLiteral("NOPE")), 0);
        QVERIFY(MSendInput::IsExtendedKey(QStringLiteral("numlock")));
        QVERIFY(!MSendInput::IsExtendedKey(QStringLiteral("SCROLLLOCK")));
        QVERIFY(!MSendInput::IsExtendedKey(QStringLiteral("NOPE")));
    }

    void wachtrijGroeit()
    {
        // 260 letters of two events: the room check after the 244th token grows it once.
        const auto w = MSendInput::ParseKeyString(QString(260, u'a'));
        // The counts fit a rule that keeps 25 slots free: 243 letters need 486 + 25 = 511 and
        // still fit the initial 512, while 244 need 513 and force the growth.
        QCOMPARE(w.events.size(), 520);
        QCOMPARE(w.capaciteit, 1023);
        QCOMPARE(MSendInput::ParseKeyString(QStringLiteral("a")).capaciteit, 512);
        // One token of 1,200 events grows within itself.
        const auto groot = MSendInput::ParseKeyString(QStringLiteral("{a 600}"));
        // 600 repeats of two events. The growth has to happen while the token is being written,
        // and the 25 spare slots must still be there afterwards.
        QCOMPARE(groot.events.size(), 1200);
        QVERIFY(groot.capaciteit >= 1200 + 25);
    }

    void teGroteHerhalingIsOverloop()
    {
        // The string starts with a valid "a" to show that a failure further on sends nothing at
        // all: the receiver is not called, not even for the keys already parsed.
        int ontvangen = 0;
        Toetsenbord::ZetOntvanger([&](const QList<Toetsenbord::Invoer>&) { ++ontvangen; });
        QString toetsen = QStringLiteral("a{a 40000}");
        bool wachten = false;
        QCOMPARE(TestHulp::FoutVan([&] { MSendInput::SendKeyString(toetsen, wachten); }), int(FoutNr::Overloop));
        QCOMPARE(ontvangen, 0);
    }

    void langeReeksModifiers()
    {
        // 75,000 modifiers before one key: read without running out of stack, every
        // one pressed before the key and released after it, innermost first.
        const int n = 75000;
        // Layout of the queue: 0 to n-1 press Shift, n presses Control, n+1 and n+2 are the A key,
        // n+3 releases Control, and n+4 to 2n+3 release Shift. That makes 2(n+1) + 2 events.
        const auto w = MSendInput::ParseKeyString(QString(n, u'+') + QStringLiteral("^a"));
        QCOMPARE(w.events.size(), 2 * (n + 1) + 2);
        QCOMPARE(w.events[n].wVk, quint16(17));
        QCOMPARE(w.events[n + 1].wVk, quint16(0x41));
        QCOMPARE(w.events[n + 3].wVk, quint16(17));
        QVERIFY(w.events[n + 3].dwFlags & Toetsenbord::Los);
        // The first and last index of both Shift runs. Presses lie below n and releases above it,
        // so i > n tells which is expected.
        for (int i : {0, n - 1, n + 4, 2 * n + 3}) {
            QCOMPARE(w.events[i].wVk, quint16(16));
            QCOMPARE(bool(w.events[i].dwFlags & Toetsenbord::Los), i > n);
        }
    }

    void eenBatchOfNiets()
    {
        QList<QList<Toetsenbord::Invoer>> batches;
        Toetsenbord::ZetOntvanger([&](const QList<Toetsenbord::Invoer>& b) { batches << b; });
        bool wachten = false;
        QString leeg;
        // An empty string must not reach the receiver, not even as an empty batch.
        MSendInput::SendKeyString(leeg, wachten);
        QCOMPARE(batches.size(), 0);
        QString toetsen = QStringLiteral("+{END}ab");
        MSendInput::SendKeyString(toetsen, wachten);
        QCOMPARE(batches.size(), 1);
        // Four events for +{END} and two for each letter, delivered in a single call.
        QCOMPARE(batches[0].size(), 8);
    }

    void shiftEndSelecteertTotHetEind()
    {
        // No receiver is installed here, so the keys go to the widget with the focus. That
        // requires a window that is really active, hence the wait before the focus and cursor are
        // set.
        QLineEdit vak;
        vak.setText(QStringLiteral("12345"));
        vak.show();
        vak.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&vak));
        vak.setFocus();
        vak.setCursorPosition(2);
        QString toetsen = QStringLiteral("+{END}");
        bool wachten = false;
        MSendInput::SendKeyString(toetsen, wachten);
        QCOMPARE(vak.selectedText(), QStringLiteral("345"));
        // Typed characters replace the selection, through the layout and as Unicode.
        toetsen = QStringLiteral("9+a\u20AC\U0001F600");
        // The selection "345" from the first send is still there, so the 9 replaces it and the
        // rest is appended behind "12".
        MSendInput::SendKeyString(toetsen, wachten);
        QCOMPARE(vak.text(), QStringLiteral("129A\u20AC\U0001F600"));
    }

    void naarHetNieuweVensterAlsHetOudeUitStaat()
    {
        // The window that opened the new one is disabled and still active.
        QWidget oud;
        auto* oudVak = new QLineEdit(&oud);
        oud.show();
        oud.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&oud));
        oudVak->setFocus();
        // Disabled after it has become active; the other way round it could not take the focus.
        // The new window is shown without activating it or waiting, so the keys must find its
        // focused box while the old window is still the active one.
        oud.setEnabled(false);
        QWidget nieuw;
        auto* vak = new QLineEdit(QStringLiteral("123"), &nieuw);
        nieuw.show();
        vak->setFocus();
        vak->setCursorPosition(0);
        QString toetsen = QStringLiteral("+{END}");
        bool wachten = false;
        MSendInput::SendKeyString(toetsen, wachten);
        QCOMPARE(vak->selectedText(), QStringLiteral("123"));
    }
};

REGISTREER_TEST(TestMSendInput)
#include "tst_msendinput.moc"
