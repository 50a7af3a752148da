<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source> - Štart TRQ61-7N</source>
        <translation> - TRQ61-7N started</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 1&quot; úspešné</source>
        <translation> - Voice call &quot;Input 1 closed&quot; successful</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 1&quot; neúspešné - hovor neprijatý</source>
        <translation> - Voice call &quot;Input 1 closed&quot; failed - call not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 1&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Voice call &quot;Input 1 closed&quot; failed - call rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 1&quot; neúspešné - výpadok signálu</source>
        <translation> - Voice call &quot;Input 1 closed&quot; failed - signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; úspešné</source>
        <translation> - Voice call &quot;Input 2 closed&quot; successful</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; neúspešné - hovor neprijatý</source>
        <translation> - Voice call &quot;Input 2 closed&quot; failed - call not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Voice call &quot;Input 2 closed&quot; failed - call rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; neúspešné - výpadok signálu</source>
        <translation> - Voice call &quot;Input 2 closed&quot; failed - signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; úspešné</source>
        <translation> - Voice call &quot;Input 3 closed&quot; successful</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; neúspešné - hovor neprijatý</source>
        <translation> - Voice call &quot;Input 3 closed&quot; failed - call not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Voice call &quot;Input 3 closed&quot; failed - call rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; neúspešné - výpadok signálu</source>
        <translation> - Voice call &quot;Input 3 closed&quot; failed - signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; úspešné</source>
        <translation> - Voice call &quot;Input 4 closed&quot; successful</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; neúspešné - hovor neprijatý</source>
        <translation> - Voice call &quot;Input 4 closed&quot; failed - call not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Voice call &quot;Input 4 closed&quot; failed - call rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; neúspešné - výpadok signálu</source>
        <translation> - Voice call &quot;Input 4 closed&quot; failed - signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; úspešné</source>
        <translation> - Voice call &quot;Input 5 closed&quot; successful</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; neúspešné - hovor neprijatý</source>
        <translation> - Voice call &quot;Input 5 closed&quot; failed - call not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Voice call &quot;Input 5 closed&quot; failed - call rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; neúspešné - výpadok signálu</source>
        <translation> - Voice call &quot;Input 5 closed&quot; failed - signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; úspešné</source>
        <translation> - Voice call &quot;Input 1 opened&quot; successful</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; neúspešné - hovor neprijatý</source>
        <translation> - Voice call &quot;Input 1 opened&quot; failed - call not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Voice call &quot;Input 1 opened&quot; failed - call rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; neúspešné - výpadok signálu</source>
        <translation> - Voice call &quot;Input 1 opened&quot; failed - signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; úspešné</source>
        <translation> - Voice call &quot;Input 2 opened&quot; successful</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; neúspešné - hovor neprijatý</source>
        <translation> - Voice call &quot;Input 2 opened&quot; failed - call not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Voice call &quot;Input 2 opened&quot; failed - call rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; neúspešné - výpadok signálu</source>
        <translation> - Voice call &quot;Input 2 opened&quot; failed - signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; úspešné</source>
        <translation> - Voice call &quot;Input 3 opened&quot; successful</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; neúspešné - hovor neprijatý</source>
        <translation> - Voice call &quot;Input 3 opened&quot; failed - call not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Voice call &quot;Input 3 opened&quot; failed - call rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; neúspešné - výpadok signálu</source>
        <translation> - Voice call &quot;Input 3 opened&quot; failed - signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; úspešné</source>
        <translation> - Voice call &quot;Input 4 opened&quot; successful</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; neúspešné - hovor neprijatý</source>
        <translation> - Voice call &quot;Input 4 opened&quot; failed - call not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Voice call &quot;Input 4 opened&quot; failed - call rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; neúspešné - výpadok signálu</source>
        <translation> - Voice call &quot;Input 4 opened&quot; failed - signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; úspešné</source>
        <translation> - Voice call &quot;Input 5 opened&quot; successful</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; neúspešné - hovor neprijatý</source>
        <translation> - Voice call &quot;Input 5 opened&quot; failed - call not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Voice call &quot;Input 5 opened&quot; failed - call rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; neúspešné - výpadok signálu</source>
        <translation> - Voice call &quot;Input 5 opened&quot; failed - signal lost</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 1&quot; úspešné</source>
        <translation> - SMS &quot;Input 1 closed&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 1&quot; neúspešné</source>
        <translation> - SMS &quot;Input 1 closed&quot; not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 2&quot; úspešné</source>
        <translation> - SMS &quot;Input 2 closed&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 2&quot; neúspešné</source>
        <translation> - SMS &quot;Input 2 closed&quot; not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 3&quot; úspešné</source>
        <translation> - SMS &quot;Input 3 closed&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 3&quot; neúspešné</source>
        <translation> - SMS &quot;Input 3 closed&quot; not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 4&quot; úspešné</source>
        <translation> - SMS &quot;Input 4 closed&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 4&quot; neúspešné</source>
        <translation> - SMS &quot;Input 4 closed&quot; not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 5&quot; úspešné</source>
        <translation> - SMS &quot;Input 5 closed&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 5&quot; neúspešné</source>
        <translation> - SMS &quot;Input 5 closed&quot; not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 1&quot; úspešné</source>
        <translation> - SMS &quot;Input 1 opened&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 1&quot; neúspešné</source>
        <translation> - SMS &quot;Input 1 opened&quot; not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 2&quot; úspešné</source>
        <translation> - SMS &quot;Input 2 opened&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 2&quot; neúspešné</source>
        <translation> - SMS &quot;Input 2 opened&quot; not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 3&quot; úspešné</source>
        <translation> - SMS &quot;Input 3 opened&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 3&quot; neúspešné</source>
        <translation> - SMS &quot;Input 3 opened&quot; not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 4&quot; úspešné</source>
        <translation> - SMS &quot;Input 4 opened&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 4&quot; neúspešné</source>
        <translation> - SMS &quot;Input 4 opened&quot; not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 5&quot; úspešné</source>
        <translation> - SMS &quot;Input 5 opened&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 5&quot; neúspešné</source>
        <translation> - SMS &quot;Input 5 opened&quot; not sent</translation>
    </message>
    <message>
        <source> - Výstup 1 zapnutý prezvonením</source>
        <translation> - Output 1 switched on by a ring</translation>
    </message>
    <message>
        <source> - Výstup 1 vypnutý prezvonením</source>
        <translation> - Output 1 switched off by a ring</translation>
    </message>
    <message>
        <source> - Výstup 2 zapnutý prezvonením</source>
        <translation> - Output 2 switched on by a ring</translation>
    </message>
    <message>
        <source> - Výstup 2 vypnutý prezvonením</source>
        <translation> - Output 2 switched off by a ring</translation>
    </message>
    <message>
        <source> - Výstup 1 zapnutý DTMF kódom</source>
        <translation> - Output 1 switched on by a DTMF code</translation>
    </message>
    <message>
        <source> - Výstup 1 vypnutý DTMF kódom</source>
        <translation> - Output 1 switched off by a DTMF code</translation>
    </message>
    <message>
        <source> - Výstup 2 zapnutý DTMF kódom</source>
        <translation> - Output 2 switched on by a DTMF code</translation>
    </message>
    <message>
        <source> - Výstup 2 vypnutý DTMF kódom</source>
        <translation> - Output 2 switched off by a DTMF code</translation>
    </message>
    <message>
        <source> - Výstup 1 zapnutý SMS kódom</source>
        <translation> - Output 1 switched on by an SMS code</translation>
    </message>
    <message>
        <source> - Výstup 1 vypnutý SMS kódom</source>
        <translation> - Output 1 switched off by an SMS code</translation>
    </message>
    <message>
        <source> - Výstup 2 zapnutý SMS kódom</source>
        <translation> - Output 2 switched on by an SMS code</translation>
    </message>
    <message>
        <source> - Výstup 2 vypnutý SMS kódom</source>
        <translation> - Output 2 switched off by an SMS code</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS na vyžiadanie úspešné</source>
        <translation> - Status SMS on request sent</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS na vyžiadanie neúspešné</source>
        <translation> - Status SMS on request not sent</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS automaticky úspešné</source>
        <translation> - Status SMS by the schedule sent</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS automaticky neúspešné</source>
        <translation> - Status SMS by the schedule not sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Nízke napájacie napätie&quot; úspešné</source>
        <translation> - Warning SMS &quot;Low supply voltage&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Nízke napájacie napätie&quot; neúspešné</source>
        <translation> - Warning SMS &quot;Low supply voltage&quot; not sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Vysoké napájacie napätie&quot; úspešné</source>
        <translation> - Warning SMS &quot;High supply voltage&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Vysoké napájacie napätie&quot; neúspešné</source>
        <translation> - Warning SMS &quot;High supply voltage&quot; not sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Zachytené rušenie&quot; úspešné</source>
        <translation> - Warning SMS &quot;Jamming detected&quot; sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Zachytené rušenie&quot; neúspešné</source>
        <translation> - Warning SMS &quot;Jamming detected&quot; not sent</translation>
    </message>
    <message>
        <source> - Zachytené rušenie</source>
        <translation> - Jamming detected</translation>
    </message>
    <message>
        <source> - Pripojenie PC</source>
        <translation> - PC connected</translation>
    </message>
    <message>
        <source> - Odpojenie PC</source>
        <translation> - PC disconnected</translation>
    </message>
    <message>
        <source> - Prihlásenie do programovacieho režimu</source>
        <translation> - Logged in to programming mode</translation>
    </message>
    <message>
        <source> - Zmena tel. čísel cez SMS</source>
        <translation> - Telephone numbers changed by SMS</translation>
    </message>
    <message>
        <source> - Zmena tel. čísel cez SMS neúspešná - nesprávny formát čísla</source>
        <translation> - Telephone numbers not changed by SMS - wrong number format</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nepripojený TRQ 61-7N</source>
        <translation>TRQ 61-7N not connected</translation>
    </message>
    <message>
        <source>Čakám na TRQ61-7N...</source>
        <translation>Waiting for TRQ61-7N...</translation>
    </message>
    <message>
        <source>Pripájam sa k TRQ61-7N - zadajte heslo</source>
        <translation>Connecting to TRQ61-7N - enter the password</translation>
    </message>
    <message>
        <source>Komunikujem s TRQ61-7N</source>
        <translation>Communicating with TRQ61-7N</translation>
    </message>
    <message>
        <source>Nepripojený TRQ61-7N</source>
        <translation>TRQ61-7N not connected</translation>
    </message>
    <message>
        <source>TRQ61-7N neodpovedá.</source>
        <translation>TRQ61-7N does not answer.</translation>
    </message>
    <message>
        <source>Nesprávne heslo!</source>
        <translation>Wrong password!</translation>
    </message>
    <message>
        <source>Konfiguračné dáta boli zmenené. Chcete ich uložiť ?</source>
        <translation>The configuration has changed. Do you want to save it?</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>All (*.*)</translation>
    </message>
    <message>
        <source>Programátor TRQ61-7N v1.1</source>
        <translation>TRQ61-7N Programmer v1.1</translation>
    </message>
    <message>
        <source>Nové heslo</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Prístupové heslo</source>
        <translation>Access password</translation>
    </message>
    <message>
        <source> Tel. čísla a oprávnenia </source>
        <translation> Phone numbers and permissions </translation>
    </message>
    <message>
        <source>Vstupy a výstupy</source>
        <translation>Inputs and outputs</translation>
    </message>
    <message>
        <source> Denník </source>
        <translation> Event log </translation>
    </message>
    <message>
        <source> Diagnostika </source>
        <translation> Diagnostics </translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Nový</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Otvoriť</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Uložiť nastavenia</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>Uložiť denník</source>
        <translation>Save event log</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Dáta</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Načítať</source>
        <translation>Read</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Zadajte heslo</source>
        <translation>Enter the password</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Prenášajú sa dáta. Prosím, čakajte.</source>
        <translation>Transferring data. Please wait.</translation>
    </message>
    <message>
        <source>Slová hlásení: %1</source>
        <translation>Report words: %1</translation>
    </message>
</context>
<context>
    <name>ReportWords</name>
    <message>
        <source>Signal</source>
        <translation>Signal</translation>
    </message>
    <message>
        <source>Napatie</source>
        <translation>Voltage</translation>
    </message>
    <message>
        <source>Datum a cas</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Zopnuty</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Rozopnuty</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Vstup</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Vystup</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Nabeh napajacieho napatia</source>
        <translation>Supply voltage restored</translation>
    </message>
    <message>
        <source>Nizke napajacie napatie</source>
        <translation>Low supply voltage</translation>
    </message>
    <message>
        <source>Vysoke napajacie napatie</source>
        <translation>High supply voltage</translation>
    </message>
    <message>
        <source>Zachytene rusenie GSM/LTE</source>
        <translation>GSM/LTE jamming detected</translation>
    </message>
    <message>
        <source>Zmena konfiguracie</source>
        <translation>Configuration changed</translation>
    </message>
    <message>
        <source>Nesprávny formát čísla</source>
        <translation>Wrong number format</translation>
    </message>
</context>
</TS>
