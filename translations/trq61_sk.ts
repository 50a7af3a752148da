<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK" sourcelanguage="en">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrdenie</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Upozornenie</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Warning: %1: %2 holds a NUL byte, which no text setting can hold: the value is dropped and %2 takes its default.</source>
        <translation>Upozornenie: %1: %2 obsahuje bajt NUL, ktorý žiadne textové nastavenie nemôže obsahovať: hodnota sa zahodí a %2 dostane predvolenú hodnotu.</translation>
    </message>
    <message>
        <source>Warning: %1: %2 holds a NUL byte, which no text setting can hold: the value is dropped and %2 keeps the value it has.</source>
        <translation>Upozornenie: %1: %2 obsahuje bajt NUL, ktorý žiadne textové nastavenie nemôže obsahovať: hodnota sa zahodí a %2 si ponechá svoju hodnotu.</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Nemožno zapísať súbor %1: %2</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Nemožno čítať súbor %1: %2</translation>
    </message>
    <message>
        <source>Cannot read file %1: it holds more than %2 MB, far more than any TRQ61-7N file.</source>
        <translation>Nemožno čítať súbor %1: má viac ako %2 MB, oveľa viac než ktorýkoľvek súbor TRQ61-7N.</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; (U+%2), a character that code page 1250 lacks and no setting can hold.</source>
        <translation>obsahuje znak „%1“ (U+%2), ktorý kódová stránka 1250 nemá a žiadne nastavenie ho nemôže obsahovať.</translation>
    </message>
    <message>
        <source>it begins with the byte-order mark of %1 but is no %1 text.</source>
        <translation>začína značkou poradia bajtov %1, ale nie je textom v %1.</translation>
    </message>
    <message>
        <source>%1 was read as UTF-8, as it was saved. It has no byte-order mark, so the Windows program reads it as code page 1250 and takes other characters from it. Save it with a byte-order mark, or in code page 1250, for both programs to read it alike.</source>
        <translation>Súbor %1 bol prečítaný ako UTF-8, v ktorom bol uložený. Nemá značku poradia bajtov, preto ho program pre Windows číta v kódovej stránke 1250 a berie z neho iné znaky. Uložte ho so značkou poradia bajtov alebo v kódovej stránke 1250, aby ho oba programy čítali rovnako.</translation>
    </message>
    <message>
        <source>%1 cannot hold %2: a telephone number takes digits and +, and its blanks and dashes are left out.</source>
        <translation>%1 nemôže obsahovať %2: telefónne číslo tvoria číslice a +, medzery a pomlčky sa vynechajú.</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>No permission to open %1.</source>
        <translation>Chýba oprávnenie otvoriť %1.</translation>
    </message>
    <message>
        <source>No permission to open %1: the port belongs to the group &quot;%2&quot;.</source>
        <translation>Chýba oprávnenie otvoriť %1: port patrí skupine „%2“.</translation>
    </message>
    <message>
        <source>No permission to open %1: the port belongs to the group &quot;%2&quot;, which may not read and write it.</source>
        <translation>Chýba oprávnenie otvoriť %1: port patrí skupine „%2“, ktorá ho nesmie čítať ani doň zapisovať.</translation>
    </message>
    <message>
        <source>No permission to open %1: the port belongs to the group &quot;%2&quot;, and this program runs with that group: the system refuses the access for another reason.</source>
        <translation>Chýba oprávnenie otvoriť %1: port patrí skupine „%2“ a tento program beží s touto skupinou: systém odmieta prístup z iného dôvodu.</translation>
    </message>
    <message>
        <source>No permission to open %1: the port belongs to the group &quot;%2&quot;. User &quot;%3&quot; is in that group, but this session started before the user was added: log out and log in again.</source>
        <translation>Chýba oprávnenie otvoriť %1: port patrí skupine „%2“. Používateľ „%3“ v tejto skupine je, ale toto prihlásenie začalo skôr, ako bol pridaný: odhláste sa a znova sa prihláste.</translation>
    </message>
    <message>
        <source>No permission to open %1: the port belongs to the group &quot;%2&quot;, and user &quot;%3&quot; is not in it. Add the user to the group (sudo usermod -aG %2 %3), then log out and log in again.</source>
        <translation>Chýba oprávnenie otvoriť %1: port patrí skupine „%2“ a používateľ „%3“ v nej nie je. Pridajte používateľa do skupiny (sudo usermod -aG %2 %3), potom sa odhláste a znova prihláste.</translation>
    </message>
    <message>
        <source>The udev rule %1 is installed: it gives the TRQ61-7N to the user logged in at the desktop (not over ssh) once the device is plugged in again.</source>
        <translation>Pravidlo udev %1 je nainštalované: keď sa zariadenie znova pripojí, dá TRQ61-7N používateľovi prihlásenému pri pracovnej ploche (nie cez ssh).</translation>
    </message>
    <message>
        <source>Without a new login: install the udev rule %1, which gives the TRQ61-7N to the user logged in at the desktop, with the trq61-programmer package or by hand: %2</source>
        <translation>Bez nového prihlásenia: nainštalujte pravidlo udev %1, ktoré dá TRQ61-7N používateľovi prihlásenému pri pracovnej ploche, balíkom trq61-programmer alebo ručne: %2</translation>
    </message>
    <message>
        <source>%1 serial ports with the USB description &quot;%2&quot; are connected.</source>
        <translation>Pripojených sériových portov s USB popisom „%2“: %1.</translation>
    </message>
    <message>
        <source>No serial port with the USB description &quot;%1&quot; is connected.</source>
        <translation>Nie je pripojený žiadny sériový port s USB popisom „%1“.</translation>
    </message>
    <message>
        <source>No serial port with the USB description &quot;%1&quot; and the serial number &quot;%2&quot; is connected.</source>
        <translation>Nie je pripojený žiadny sériový port s USB popisom „%1“ a sériovým číslom „%2“.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 používa iný program.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Nemožno otvoriť %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 nie je sériový port.</translation>
    </message>
    <message>
        <source>Cannot set up %1 as a serial line: %2.</source>
        <translation>Nemožno nastaviť %1 ako sériovú linku: %2.</translation>
    </message>
    <message>
        <source>Windows lists no such port here (under Wine it lists none): name the port with --port COM1, or in TRQ61_PORT.</source>
        <translation>Windows tu taký port neuvádza (pod Wine neuvádza žiadny): zadajte port voľbou --port COM1 alebo v TRQ61_PORT.</translation>
    </message>
</context>
<context>
    <name>trq61ctl</name>
    <message>
        <source>Show this help.</source>
        <translation>Zobrazí tohto pomocníka.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Zobrazí verziu.</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]
Programmer of the TRQ61-7N without windows.

Commands:
%2
Options:
%3
%1 &lt;command&gt; --help tells more of a command.
</source>
        <translation>Použitie: %1 &lt;príkaz&gt; [voľby] [argumenty]
Programátor TRQ61-7N bez okien.

Príkazy:
%2
Voľby:
%3
%1 &lt;príkaz&gt; --help povie viac o príkaze.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [options]</source>
        <translation>Použitie: %1 %2 [voľby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Voľby:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>--help tells more.</source>
        <translation>--help povie viac.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, not %2.</source>
        <translation>%1 neberie žiadne argumenty, nie %2.</translation>
    </message>
    <message>
        <source>%1 takes 1 argument (%2), not %3.</source>
        <translation>%1 berie 1 argument (%2), nie %3.</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments (%3), not %4.</source>
        <translation>%1 berie %2 argumenty (%3), nie %4.</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Použitie: %1 &lt;príkaz&gt; [voľby] [argumenty]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;; options follow the command.</source>
        <translation>Neznáma voľba „%1“; voľby nasledujú za príkazom.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Nie je zadaný príkaz.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Neznámy príkaz „%1“.</translation>
    </message>
    <message>
        <source>The port is open; asking the device for its identification.</source>
        <translation>Port je otvorený; od zariadenia sa žiada jeho identifikácia.</translation>
    </message>
    <message>
        <source>The device identifies as a TRQ61-7N; sending the access password.</source>
        <translation>Zariadenie sa hlási ako TRQ61-7N; posiela sa prístupové heslo.</translation>
    </message>
    <message>
        <source>Logged in.</source>
        <translation>Prihlásené.</translation>
    </message>
    <message>
        <source>The link is closed.</source>
        <translation>Spojenie je zatvorené.</translation>
    </message>
    <message>
        <source>The transfer starts.</source>
        <translation>Prenos sa začína.</translation>
    </message>
    <message>
        <source>The transfer has ended.</source>
        <translation>Prenos sa skončil.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>štandardný vstup</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Nemožno zapisovať na štandardný výstup: %1</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes; a memory image holds %3.</source>
        <translation>%1 má %2 bajtov; obraz pamäte má %3.</translation>
    </message>
    <message>
        <source>--lang takes sk, cs or en, not &quot;%1&quot;.</source>
        <translation>--lang berie sk, cs alebo en, nie „%1“.</translation>
    </message>
    <message>
        <source>Also write the event log to &lt;file&gt;.</source>
        <translation>Zapíše aj denník udalostí do &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Configuration file to read.</source>
        <translation>Konfiguračný súbor na čítanie.</translation>
    </message>
    <message>
        <source>Configuration file to write (readable by its owner only).</source>
        <translation>Konfiguračný súbor na zápis (čitateľný iba pre vlastníka).</translation>
    </message>
    <message>
        <source>Read a configuration file and write it as the programmer does.</source>
        <translation>Načíta konfiguračný súbor a zapíše ho tak, ako to robí programátor.</translation>
    </message>
    <message>
        <source>Write the block frames a write sends for a configuration file.</source>
        <translation>Zapíše rámce blokov, ktoré zápis posiela pre konfiguračný súbor.</translation>
    </message>
    <message>
        <source>The 18-byte frames in sending order, back to back.</source>
        <translation>18-bajtové rámce v poradí odosielania, jeden za druhým.</translation>
    </message>
    <message>
        <source>Take a memory image as a read would and write its configuration.</source>
        <translation>Prevezme obraz pamäte ako čítanie a zapíše jeho konfiguráciu.</translation>
    </message>
    <message>
        <source>Memory image: %1 bytes, block address = byte offset.</source>
        <translation>Obraz pamäte: %1 bajtov, adresa bloku = posun bajtu.</translation>
    </message>
    <message>
        <source>Device node of the bridge (else TRQ61_PORT, else the port whose USB description is TRQ61-7N).</source>
        <translation>Uzol zariadenia mostíka (inak TRQ61_PORT, inak port s USB popisom TRQ61-7N).</translation>
    </message>
    <message>
        <source>The TRQ61-7N whose USB serial number is &lt;serial&gt;, when several are plugged in (trq61ctl ports lists them).</source>
        <translation>TRQ61-7N so sériovým číslom USB &lt;serial&gt;, keď je pripojených viac (vypíše ich trq61ctl ports).</translation>
    </message>
    <message>
        <source>Read the access password from the first line of &lt;file&gt; (else it is asked for on the terminal).</source>
        <translation>Prečíta prístupové heslo z prvého riadka &lt;file&gt; (inak sa naň pýta na termináli).</translation>
    </message>
    <message>
        <source>Keep trying to open and identify the device for &lt;seconds&gt;, every 2 s.</source>
        <translation>Skúša otvoriť a identifikovať zariadenie počas &lt;seconds&gt;, každé 2 s.</translation>
    </message>
    <message>
        <source>Write a timestamped hex trace of every byte on the link to &lt;file&gt;, or to standard output for - (the password is left out).</source>
        <translation>Zapíše hexadecimálny záznam každého bajtu spojenia s časom do &lt;file&gt;, pre - na štandardný výstup (bez hesla).</translation>
    </message>
    <message>
        <source>Print the outcome on standard output as JSON, one object per line (the documentation&apos;s trq61ctl.md lists its keys).</source>
        <translation>Vypíše výsledok na štandardný výstup ako JSON, jeden objekt na riadok (kľúče uvádza trq61ctl.md v dokumentácii).</translation>
    </message>
    <message>
        <source>Tell errors only: no progress.</source>
        <translation>Hlási iba chyby: bez priebehu.</translation>
    </message>
    <message>
        <source>Tell each step on the standard error: the port, the login, the transfer.</source>
        <translation>Hlási každý krok na štandardný chybový výstup: port, prihlásenie, prenos.</translation>
    </message>
    <message>
        <source>--wait takes whole seconds from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--wait berie celé sekundy od 0 do %1, nie „%2“.</translation>
    </message>
    <message>
        <source>No terminal to ask for the password on: use --password-file.</source>
        <translation>Niet terminálu, na ktorom sa spýtať na heslo: použite --password-file.</translation>
    </message>
    <message>
        <source>No password given: nothing was sent to the TRQ61-7N.</source>
        <translation>Heslo nebolo zadané: do TRQ61-7N sa nič neposlalo.</translation>
    </message>
    <message>
        <source>(no serial number)</source>
        <translation>(bez sériového čísla)</translation>
    </message>
    <message>
        <source>Connected on %1%2.</source>
        <translation>Pripojené na %1%2.</translation>
    </message>
    <message>
        <source> (serial number %1)</source>
        <translation> (sériové číslo %1)</translation>
    </message>
    <message>
        <source>%1 Trying again in 2 s.</source>
        <translation>%1 Nový pokus o 2 s.</translation>
    </message>
    <message>
        <source>Interrupted: the write goes on to its end (a few seconds), so that the TRQ61-7N is not left half programmed. Interrupt again to stop it at once.</source>
        <translation>Prerušené: zápis pokračuje do konca (niekoľko sekúnd), aby TRQ61-7N nezostal naprogramovaný len napoly. Ďalšie prerušenie ho zastaví hneď.</translation>
    </message>
    <message>
        <source>Stopped by the second interrupt.</source>
        <translation>Zastavené druhým prerušením.</translation>
    </message>
    <message>
        <source>The write is complete: the TRQ61-7N confirmed all %1 blocks.</source>
        <translation>Zápis je úplný: TRQ61-7N potvrdil všetky bloky (%1).</translation>
    </message>
    <message>
        <source>The TRQ61-7N refused the write command; nothing was written.</source>
        <translation>TRQ61-7N odmietol príkaz zápisu; nič sa nezapísalo.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nič sa nezapísalo.</translation>
    </message>
    <message>
        <source>The write is unfinished: the TRQ61-7N confirmed %1 of the %2 blocks and now holds a mix of old and new settings. Write the configuration again.</source>
        <translation>Zápis je nedokončený: TRQ61-7N potvrdil %1 z %2 blokov a teraz má zmes starých a nových nastavení. Zapíšte konfiguráciu znova.</translation>
    </message>
    <message>
        <source>Cannot write the trace to %1: %2</source>
        <translation>Nemožno zapísať záznam do %1: %2</translation>
    </message>
    <message>
        <source> Name one with --serial SERIAL (or --port PATH):</source>
        <translation> Určte jeden pomocou --serial SERIAL (alebo --port PATH):</translation>
    </message>
    <message>
        <source>Another device answers (it calls itself &quot;%1&quot;), not a TRQ61-7N.</source>
        <translation>Odpovedá iné zariadenie (hlási sa ako „%1“), nie TRQ61-7N.</translation>
    </message>
    <message>
        <source>--json and --trace - cannot share standard output.</source>
        <translation>--json a --trace - nemôžu zdieľať štandardný výstup.</translation>
    </message>
    <message>
        <source>--quiet and --verbose contradict each other: give one.</source>
        <translation>--quiet a --verbose si odporujú: zadajte jednu z nich.</translation>
    </message>
    <message>
        <source>--port and --serial each name the device: give one of them.</source>
        <translation>--port aj --serial určujú zariadenie: zadajte jednu z nich.</translation>
    </message>
    <message>
        <source>read needs -o OUT.cfg.</source>
        <translation>read potrebuje -o OUT.cfg.</translation>
    </message>
    <message>
        <source>--json and --%1 - cannot share standard output.</source>
        <translation>--json a --%1 - nemôžu zdieľať štandardný výstup.</translation>
    </message>
    <message>
        <source>Write every TRQ61-7N plugged in, all at once, and end with a line for each (exit 0 when all were written).</source>
        <translation>Zapíše všetky pripojené TRQ61-7N naraz a skončí riadkom pre každý (návratový kód 0, keď sa zapísali všetky).</translation>
    </message>
    <message>
        <source>--all needs the configuration in a file, not on standard input.</source>
        <translation>--all potrebuje konfiguráciu v súbore, nie na štandardnom vstupe.</translation>
    </message>
    <message>
        <source>No serial port with the USB description &quot;TRQ61-7N&quot; is connected.</source>
        <translation>Nie je pripojený žiadny sériový port s USB popisom „TRQ61-7N“.</translation>
    </message>
    <message>
        <source>Standard input cannot be both the configuration and the password file.</source>
        <translation>Štandardný vstup nemôže byť naraz konfigurácia aj súbor s heslom.</translation>
    </message>
    <message>
        <source>No serial ports.
</source>
        <translation>Žiadne sériové porty.
</translation>
    </message>
    <message>
        <source>  serial %1</source>
        <translation>  sériové číslo %1</translation>
    </message>
    <message>
        <source>No serial port with the USB description &quot;TRQ61-7N&quot;.</source>
        <translation>Žiadny sériový port s USB popisom „TRQ61-7N“.</translation>
    </message>
    <message>
        <source>No setting differs.</source>
        <translation>Žiadne nastavenie sa nelíši.</translation>
    </message>
    <message>
        <source>diff compares two different sources.</source>
        <translation>diff porovnáva dva rôzne zdroje.</translation>
    </message>
    <message>
        <source>Write the configuration file to &lt;file&gt;.</source>
        <translation>Zapíše konfiguračný súbor do &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Also write the memory image to &lt;file&gt;.</source>
        <translation>Zapíše aj obraz pamäte do &lt;file&gt;.</translation>
    </message>
    <message>
        <source>List the serial ports and mark the TRQ61-7N (exit 3 when none).</source>
        <translation>Vypíše sériové porty a označí TRQ61-7N (návratový kód 3, keď žiadny nie je).</translation>
    </message>
    <message>
        <source>Connect, log in and show the device&apos;s diagnostics.</source>
        <translation>Pripojí sa, prihlási a zobrazí diagnostiku zariadenia.</translation>
    </message>
    <message>
        <source>Read the configuration and the event log from the device.</source>
        <translation>Načíta konfiguráciu a denník udalostí zo zariadenia.</translation>
    </message>
    <message>
        <source>Write a configuration file to the device.</source>
        <translation>Zapíše konfiguračný súbor do zariadenia.</translation>
    </message>
    <message>
        <source>List the settings that differ between two configurations (exit 1 when any does, 9 for a usage error).</source>
        <translation>Vypíše nastavenia, ktoré sa líšia medzi dvoma konfiguráciami (návratový kód 1, keď sa niektoré líši, 9 pri chybe použitia).</translation>
    </message>
    <message>
        <source>A configuration file, a memory image, or &quot;device&quot; for the device.</source>
        <translation>Konfiguračný súbor, obraz pamäte alebo „device“ pre zariadenie.</translation>
    </message>
    <message>
        <source>The same, to compare with A.</source>
        <translation>To isté, na porovnanie s A.</translation>
    </message>
    <message>
        <source>%1: cannot start a write: %2</source>
        <translation>%1: nemožno spustiť zápis: %2</translation>
    </message>
    <message>
        <source>%1 of %2 TRQ61-7N written.</source>
        <translation>Zapísané TRQ61-7N: %1 z %2.</translation>
    </message>
    <message>
        <source>Language of the messages, of the report words a write sends and of the event texts of a log: sk (Slovak), cs (Czech) or en (English). Default: the locale&apos;s (LC_ALL, LC_MESSAGES, LANG); in any other locale the messages stay as they always were, the words and texts Slovak.</source>
        <translation>Jazyk správ, slov hlásení, ktoré posiela zápis, a textov udalostí denníka: sk (slovenčina), cs (čeština) alebo en (angličtina). Predvolený: jazyk prostredia (LC_ALL, LC_MESSAGES, LANG); v inom prostredí zostávajú správy také ako vždy, slová a texty slovenské.</translation>
    </message>
    <message>
        <source>%1 takes %2 or more arguments (%3), not %4.</source>
        <translation>%1 berie argumenty %3, aspoň %2, nie %4.</translation>
    </message>
    <message>
        <source>Change every TRQ61-7N plugged in, all at once, each on top of its own settings, and end with a line for each (exit 0 when all succeeded).</source>
        <translation>Zmení všetky pripojené TRQ61-7N naraz, každý nad jeho vlastnými nastaveniami, a skončí riadkom pre každý (návratový kód 0, keď sa podarili všetky).</translation>
    </message>
    <message>
        <source>Change only the settings whose keys the file holds: read the device, apply the file on top, and write when anything changes.</source>
        <translation>Zmení iba nastavenia, ktorých kľúče súbor obsahuje: načíta zariadenie, použije naň súbor a zapíše, keď sa niečo mení.</translation>
    </message>
    <message>
        <source>Read the device and show what would change; write nothing (write: with --only).</source>
        <translation>Načíta zariadenie a ukáže, čo by sa zmenilo; nič nezapíše (write: s --only).</translation>
    </message>
    <message>
        <source>--all names every TRQ61-7N plugged in: it takes no --%1.</source>
        <translation>--all určuje všetky pripojené TRQ61-7N: neberie --%1.</translation>
    </message>
    <message>
        <source>Read every TRQ61-7N plugged in, all at once, and print a line for each with its values below it (exit 0 when all were read).</source>
        <translation>Načíta všetky pripojené TRQ61-7N naraz a vypíše riadok pre každý a pod ním jeho hodnoty (návratový kód 0, keď sa načítali všetky).</translation>
    </message>
    <message>
        <source>The TRQ61-7N sent %1 of its %2 blocks: without all of them its settings are not known, and nothing was changed.</source>
        <translation>TRQ61-7N poslal %1 z %2 blokov: bez všetkých nie sú jeho nastavenia známe a nič sa nezmenilo.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nič sa nezapísalo.</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Skúška nanečisto: nič sa nezapísalo.</translation>
    </message>
    <message>
        <source>--dry-run goes with --only: a whole write does not read the device first.</source>
        <translation>--dry-run patrí k --only: celý zápis zariadenie najprv nenačíta.</translation>
    </message>
    <message>
        <source>%1 of %2 TRQ61-7N done.</source>
        <translation>Hotové TRQ61-7N: %1 z %2.</translation>
    </message>
    <message>
        <source>Warning: %1: %2 is no key of a setting: it changes nothing.</source>
        <translation>Upozornenie: %1: %2 nie je kľúč žiadneho nastavenia: nič nemení.</translation>
    </message>
    <message>
        <source>%1 of %2 TRQ61-7N read.</source>
        <translation>Načítané TRQ61-7N: %1 z %2.</translation>
    </message>
    <message>
        <source>The configuration to write; with --only it may hold some keys.</source>
        <translation>Konfigurácia na zápis; s --only môže obsahovať len niektoré kľúče.</translation>
    </message>
    <message>
        <source>Read the device and print the named settings as NAME=VALUE lines.</source>
        <translation>Načíta zariadenie a vypíše zadané nastavenia ako riadky NAME=VALUE.</translation>
    </message>
    <message>
        <source>A setting&apos;s name, as PN7, CAIN3_17, SMS_IN1_2, Time_O_1, CSpinEditAutoDay or EditPassword.</source>
        <translation>Názov nastavenia, napríklad PN7, CAIN3_17, SMS_IN1_2, Time_O_1, CSpinEditAutoDay alebo EditPassword.</translation>
    </message>
    <message>
        <source>Change the named settings on the device and keep all others: read, change, write back when anything changes.</source>
        <translation>Zmení zadané nastavenia v zariadení a ostatné ponechá: načíta, zmení a zapíše späť, keď sa niečo mení.</translation>
    </message>
    <message>
        <source>a zero byte</source>
        <translation>nulový bajt</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>medzeru</translation>
    </message>
    <message>
        <source>digits and +</source>
        <translation>číslice a +</translation>
    </message>
    <message>
        <source>digits, * and #</source>
        <translation>číslice, * a #</translation>
    </message>
    <message>
        <source>printable ASCII: letters without diacritics, digits, blanks and punctuation</source>
        <translation>tlačiteľné ASCII: písmená bez diakritiky, číslice, medzery a interpunkciu</translation>
    </message>
    <message>
        <source>characters of code page 1250</source>
        <translation>znaky kódovej stránky 1250</translation>
    </message>
    <message>
        <source>digits</source>
        <translation>číslice</translation>
    </message>
    <message>
        <source>%1 cannot hold %2: it takes %3.</source>
        <translation>%1 nemôže obsahovať %2: berie %3.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>%1 berie celé číslo od %2 do %3, nie „%4“.</translation>
    </message>
    <message>
        <source>%1 takes 1 (ticked) or 0 (not ticked), not &quot;%2&quot;.</source>
        <translation>%1 berie 1 (zaškrtnuté) alebo 0 (nezaškrtnuté), nie „%2“.</translation>
    </message>
    <message>
        <source>No setting is named &quot;%1&quot;.</source>
        <translation>Žiadne nastavenie sa nevolá „%1“.</translation>
    </message>
    <message>
        <source> Names are those of the configuration file, such as PN7, CAIN3_17, SMS_IN1_2, Time_O_1, CSpinEditAutoDay, EditPassword.</source>
        <translation> Názvy sú tie z konfiguračného súboru, napríklad PN7, CAIN3_17, SMS_IN1_2, Time_O_1, CSpinEditAutoDay, EditPassword.</translation>
    </message>
    <message>
        <source> Did you mean %1?</source>
        <translation> Mysleli ste %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no NAME=VALUE.</source>
        <translation>„%1“ nie je NAME=VALUE.</translation>
    </message>
    <message>
        <source>set takes no EditPassword: the command line shows in the process list. Put PWD=... in a file of its own and give it to write --only.</source>
        <translation>set neberie EditPassword: príkazový riadok je vidieť v zozname procesov. Dajte PWD=... do samostatného súboru a ten zadajte príkazu write --only.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 je zadané viackrát.</translation>
    </message>
    <message>
        <source>No change: the TRQ61-7N holds these values.</source>
        <translation>Bez zmeny: TRQ61-7N tieto hodnoty už má.</translation>
    </message>
    <message>
        <source>  no change</source>
        <translation>  bez zmeny</translation>
    </message>
    <message>
        <source>  %1 of %2 blocks confirmed</source>
        <translation>  potvrdené bloky: %1 z %2</translation>
    </message>
    <message>
        <source>1 setting changed; the TRQ61-7N confirmed all %1 blocks.</source>
        <translation>Zmenilo sa 1 nastavenie; TRQ61-7N potvrdil všetky bloky (%1).</translation>
    </message>
    <message>
        <source>1 setting differs.</source>
        <translation>Líši sa 1 nastavenie.</translation>
    </message>
    <message numerus="yes">
        <source>%n settings differ.</source>
        <translation>
            <numerusform>Líši sa %n nastavenie.</numerusform>
            <numerusform>Líšia sa %n nastavenia.</numerusform>
            <numerusform>Líši sa %n nastavení.</numerusform>
        </translation>
    </message>
    <message>
        <source>The password must be at most 15 characters of code page 1250, none of them a zero byte or a byte that the code page leaves undefined.</source>
        <translation>Heslo smie mať najviac 15 znakov kódovej stránky 1250, žiadny z nich nulový bajt ani bajt, ktorý kódová stránka nedefinuje.</translation>
    </message>
    <message>
        <source>Warning: %1 is given %2 characters; its field takes %3, and a write sends the first %3.</source>
        <translation>Upozornenie: %1 dostáva %2 znakov; jeho pole berie %3 a zápis pošle prvých %3.</translation>
    </message>
    <message>
        <source>Warning: %1 is given %2, which its field&apos;s keys do not let a person type (they take %3).</source>
        <translation>Upozornenie: %1 dostáva %2, čo klávesy jeho poľa nedovolia napísať (berú %3).</translation>
    </message>
    <message>
        <source>%1 cannot hold %2: no text setting holds a zero byte or a character that code page 1250 lacks.</source>
        <translation>%1 nemôže obsahovať %2: žiadne textové nastavenie neobsahuje nulový bajt ani znak, ktorý kódová stránka 1250 nemá.</translation>
    </message>
    <message>
        <source>  1 setting to change (dry run)</source>
        <translation>  1 nastavenie na zmenu (nanečisto)</translation>
    </message>
    <message numerus="yes">
        <source>  %n settings to change (dry run)</source>
        <translation>
            <numerusform>  %n nastavenie na zmenu (nanečisto)</numerusform>
            <numerusform>  %n nastavenia na zmenu (nanečisto)</numerusform>
            <numerusform>  %n nastavení na zmenu (nanečisto)</numerusform>
        </translation>
    </message>
    <message>
        <source>  1 setting to change</source>
        <translation>  1 nastavenie na zmenu</translation>
    </message>
    <message numerus="yes">
        <source>  %n settings to change</source>
        <translation>
            <numerusform>  %n nastavenie na zmenu</numerusform>
            <numerusform>  %n nastavenia na zmenu</numerusform>
            <numerusform>  %n nastavení na zmenu</numerusform>
        </translation>
    </message>
    <message>
        <source>  1 setting changed</source>
        <translation>  zmenené 1 nastavenie</translation>
    </message>
    <message numerus="yes">
        <source>  %n settings changed</source>
        <translation>
            <numerusform>  zmenené %n nastavenie</numerusform>
            <numerusform>  zmenené %n nastavenia</numerusform>
            <numerusform>  zmenených %n nastavení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n settings changed; the TRQ61-7N confirmed all %1 blocks.</source>
        <translation>
            <numerusform>Zmenilo sa %n nastavenie; TRQ61-7N potvrdil všetky bloky (%1).</numerusform>
            <numerusform>Zmenili sa %n nastavenia; TRQ61-7N potvrdil všetky bloky (%1).</numerusform>
            <numerusform>Zmenilo sa %n nastavení; TRQ61-7N potvrdil všetky bloky (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>The value spelt as in a configuration file (as get prints it): 1 or 0 for a permission, a number within the field&apos;s range, any text of code page 1250 (a warning tells what the field&apos;s keys refuse).</source>
        <translation>Hodnota zapísaná ako v konfiguračnom súbore (ako ju vypíše get): 1 alebo 0 pre oprávnenie, číslo v rozsahu poľa, akýkoľvek text kódovej stránky 1250 (upozornenie povie, čo klávesy poľa nepripúšťajú).</translation>
    </message>
    <message>
        <source>(the access password is not shown)</source>
        <translation>(prístupové heslo sa nezobrazuje)</translation>
    </message>
    <message>
        <source>Put the access password into the document; without this it is left out, and the document may be handed over.</source>
        <translation>Vloží do dokumentu prístupové heslo; bez tejto voľby v ňom nie je a dokument možno odovzdať.</translation>
    </message>
    <message>
        <source>The document %1 must end in .pdf or .html.</source>
        <translation>Dokument %1 musí končiť na .pdf alebo .html.</translation>
    </message>
    <message>
        <source>Write a readable record of a configuration, for the customer: the numbers that are set with their permissions in words, the texts, DTMF codes, timers and the status-SMS schedule, in the language of --lang.</source>
        <translation>Zapíše čitateľný prehľad konfigurácie pre zákazníka: nastavené čísla s oprávneniami slovami, texty, kódy DTMF, časovače a plán stavovej SMS, v jazyku --lang.</translation>
    </message>
    <message>
        <source>The document: a name ending in .pdf or .html.</source>
        <translation>Dokument: názov končiaci na .pdf alebo .html.</translation>
    </message>
    <message>
        <source>Poll every 2 s until interrupted; after each poll the minimum, maximum and mean signal so far and its trend (with --json: once, at the end).</source>
        <translation>Zisťuje stav každé 2 s, kým sa nepreruší; po každom zistení vypíše najnižší, najvyšší a priemerný signál doteraz a jeho trend (s --json: raz, na konci).</translation>
    </message>
    <message>
        <source>Wrote %1 blocks in %2 s; the TRQ61-7N confirmed every one.</source>
        <translation>Zapísaných %1 blokov za %2 s; TRQ61-7N potvrdil každý z nich.</translation>
    </message>
    <message>
        <source>Read %1 blocks in %2 s.</source>
        <translation>Načítaných %1 blokov za %2 s.</translation>
    </message>
    <message>
        <source>Compare every TRQ61-7N plugged in with A, all at once, a line for each (exit 0 when every one holds it); B is left out.</source>
        <translation>Porovná s A každé pripojené TRQ61-7N, všetky naraz, riadok pre každé (kód 0, keď ho každé obsahuje); B sa vynechá.</translation>
    </message>
    <message>
        <source>diff --all compares the devices with a file or an image, not with &quot;%1&quot;.</source>
        <translation>diff --all porovnáva zariadenia so súborom alebo obrazom, nie s „%1“.</translation>
    </message>
    <message>
        <source>%1 of %2 TRQ61-7N hold what the file holds.</source>
        <translation>TRQ61-7N s obsahom súboru: %1 z %2.</translation>
    </message>
    <message>
        <source>Poll every TRQ61-7N plugged in, all at once, and end with a line for each (exit 0 when all answered).</source>
        <translation>Zistí stav každého pripojeného TRQ61-7N, všetkých naraz, a skončí riadkom pre každé (kód 0, keď všetky odpovedali).</translation>
    </message>
    <message>
        <source>--all polls each device once: it takes no --watch.</source>
        <translation>--all zistí stav každého zariadenia raz: neberie --watch.</translation>
    </message>
    <message>
        <source>%1 of %2 TRQ61-7N answered.</source>
        <translation>Odpovedalo TRQ61-7N: %1 z %2.</translation>
    </message>
    <message>
        <source>  no setting differs</source>
        <translation>  žiadne nastavenie sa nelíši</translation>
    </message>
    <message>
        <source>  1 setting differs</source>
        <translation>  líši sa 1 nastavenie</translation>
    </message>
    <message numerus="yes">
        <source>  %n settings differ</source>
        <translation>
            <numerusform>  líši sa %n nastavenie</numerusform>
            <numerusform>  líšia sa %n nastavenia</numerusform>
            <numerusform>  líši sa %n nastavení</numerusform>
        </translation>
    </message>
    <message>
        <source>  signal %1 of %2, SIM %3</source>
        <translation>  signál %1 z %2, SIM %3</translation>
    </message>
</context>
</TS>
