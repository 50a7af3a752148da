<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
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
