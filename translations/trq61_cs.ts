<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="sk">
<context>
    <name>ConfigFile</name>
    <message>
        <source>Súbor neobsahuje konfiguráciu TRQ61-7N!</source>
        <translation>Soubor neobsahuje konfiguraci TRQ61-7N!</translation>
    </message>
</context>
<context>
    <name>Diagnostics</name>
    <message>
        <source> LTE </source>
        <translation> LTE </translation>
    </message>
    <message>
        <source>SIM</source>
        <translation>SIM</translation>
    </message>
    <message>
        <source>Signál</source>
        <translation>Signál</translation>
    </message>
    <message>
        <source> Napájanie </source>
        <translation> Napájení </translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Systémový dátum a čas</source>
        <translation>Systémové datum a čas</translation>
    </message>
    <message>
        <source> Vstupy / výstupy </source>
        <translation> Vstupy / výstupy </translation>
    </message>
    <message>
        <source>Rozopnutý</source>
        <translation>Rozepnutý</translation>
    </message>
    <message>
        <source>Zopnutý</source>
        <translation>Sepnutý</translation>
    </message>
    <message>
        <source>Vstup %1</source>
        <translation>Vstup %1</translation>
    </message>
    <message>
        <source>Vypnutý</source>
        <translation>Vypnutý</translation>
    </message>
    <message>
        <source>Zapnutý</source>
        <translation>Zapnutý</translation>
    </message>
    <message>
        <source>Výstup %1</source>
        <translation>Výstup %1</translation>
    </message>
    <message>
        <source>Stav SIM-karty</source>
        <translation>Stav SIM karty</translation>
    </message>
    <message>
        <source>Úroveň 4G/LTE signálu</source>
        <translation>Úroveň signálu 4G/LTE</translation>
    </message>
    <message>
        <source>Hodnota napájacieho napätia na svorkách TRQ</source>
        <translation>Hodnota napájecího napětí na svorkách TRQ</translation>
    </message>
</context>
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrzení</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Vstup%1</source>
        <translation>Vstup%1</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>S</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>Výstup%1</source>
        <translation>Výstup%1</translation>
    </message>
    <message>
        <source>s.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Tel. čísla</source>
        <translation>Tel. čísla</translation>
    </message>
    <message>
        <source>Vstupy - volania a SMS</source>
        <translation>Vstupy - volání a SMS</translation>
    </message>
    <message>
        <source>Volania</source>
        <translation>Volání</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Výstupy - ovládanie</source>
        <translation>Výstupy - ovládání</translation>
    </message>
    <message>
        <source>Prezvonenie</source>
        <translation>Prozvonění</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>Stavové SMS</source>
        <translation>Stavové SMS</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Den</translation>
    </message>
    <message>
        <source>Hodina</source>
        <translation>Hodina</translation>
    </message>
    <message>
        <source>Texty SMS zasielané pri zopnutí/rozopnutí vstupov</source>
        <translation>Texty SMS zasílané při sepnutí/rozepnutí vstupů</translation>
    </message>
    <message>
        <source>Zopnutý</source>
        <translation>Sepnutý</translation>
    </message>
    <message>
        <source>Rozopnutý</source>
        <translation>Rozepnutý</translation>
    </message>
    <message>
        <source>Časovače vstupov</source>
        <translation>Časovače vstupů</translation>
    </message>
    <message>
        <source>Vstup %1</source>
        <translation>Vstup %1</translation>
    </message>
    <message>
        <source>Texty SMS pre zapnutie/vypnutie výstupov</source>
        <translation>Texty SMS pro zapnutí/vypnutí výstupů</translation>
    </message>
    <message>
        <source>Zapnúť</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>Vypnúť</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>DTMF kódy pre zapnutie/vypnutie výstupov</source>
        <translation>DTMF kódy pro zapnutí/vypnutí výstupů</translation>
    </message>
    <message>
        <source>Časovače výstupov</source>
        <translation>Časovače výstupů</translation>
    </message>
    <message>
        <source>Výstup %1</source>
        <translation>Výstup %1</translation>
    </message>
    <message>
        <source>Nové heslo</source>
        <translation>Nové heslo</translation>
    </message>
    <message>
        <source>Oprávnenia</source>
        <translation>Oprávnění</translation>
    </message>
</context>
<context>
    <name>EventLog</name>
    <message>
        <source> - Štart TRQ61-7N</source>
        <translation> - Start TRQ61-7N</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 1&quot; úspešné</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 1&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 1&quot; neúspešné - hovor neprijatý</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 1&quot; neúspěšné - hovor nepřijat</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 1&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 1&quot; neúspěšné - hovor odmítnut</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 1&quot; neúspešné - výpadok signálu</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 1&quot; neúspěšné - výpadek signálu</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; úspešné</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 2&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; neúspešné - hovor neprijatý</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 2&quot; neúspěšné - hovor nepřijat</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 2&quot; neúspěšné - hovor odmítnut</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; neúspešné - výpadok signálu</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 2&quot; neúspěšné - výpadek signálu</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; úspešné</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 3&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; neúspešné - hovor neprijatý</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 3&quot; neúspěšné - hovor nepřijat</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 3&quot; neúspěšné - hovor odmítnut</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; neúspešné - výpadok signálu</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 3&quot; neúspěšné - výpadek signálu</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; úspešné</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 4&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; neúspešné - hovor neprijatý</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 4&quot; neúspěšné - hovor nepřijat</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 4&quot; neúspěšné - hovor odmítnut</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; neúspešné - výpadok signálu</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 4&quot; neúspěšné - výpadek signálu</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; úspešné</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 5&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; neúspešné - hovor neprijatý</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 5&quot; neúspěšné - hovor nepřijat</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 5&quot; neúspěšné - hovor odmítnut</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; neúspešné - výpadok signálu</source>
        <translation> - Hlasové volání &quot;Sepnutý vstup 5&quot; neúspěšné - výpadek signálu</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; úspešné</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 1&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; neúspešné - hovor neprijatý</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 1&quot; neúspěšné - hovor nepřijat</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 1&quot; neúspěšné - hovor odmítnut</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; neúspešné - výpadok signálu</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 1&quot; neúspěšné - výpadek signálu</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; úspešné</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 2&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; neúspešné - hovor neprijatý</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 2&quot; neúspěšné - hovor nepřijat</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 2&quot; neúspěšné - hovor odmítnut</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; neúspešné - výpadok signálu</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 2&quot; neúspěšné - výpadek signálu</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; úspešné</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 3&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; neúspešné - hovor neprijatý</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 3&quot; neúspěšné - hovor nepřijat</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 3&quot; neúspěšné - hovor odmítnut</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; neúspešné - výpadok signálu</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 3&quot; neúspěšné - výpadek signálu</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; úspešné</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 4&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; neúspešné - hovor neprijatý</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 4&quot; neúspěšné - hovor nepřijat</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 4&quot; neúspěšné - hovor odmítnut</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; neúspešné - výpadok signálu</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 4&quot; neúspěšné - výpadek signálu</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; úspešné</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 5&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; neúspešné - hovor neprijatý</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 5&quot; neúspěšné - hovor nepřijat</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 5&quot; neúspěšné - hovor odmítnut</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; neúspešné - výpadok signálu</source>
        <translation> - Hlasové volání &quot;Rozepnutý vstup 5&quot; neúspěšné - výpadek signálu</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 1&quot; úspešné</source>
        <translation> - Odeslání SMS &quot;Sepnutý vstup 1&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 1&quot; neúspešné</source>
        <translation> - Odeslání SMS &quot;Sepnutý vstup 1&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 2&quot; úspešné</source>
        <translation> - Odeslání SMS &quot;Sepnutý vstup 2&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 2&quot; neúspešné</source>
        <translation> - Odeslání SMS &quot;Sepnutý vstup 2&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 3&quot; úspešné</source>
        <translation> - Odeslání SMS &quot;Sepnutý vstup 3&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 3&quot; neúspešné</source>
        <translation> - Odeslání SMS &quot;Sepnutý vstup 3&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 4&quot; úspešné</source>
        <translation> - Odeslání SMS &quot;Sepnutý vstup 4&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 4&quot; neúspešné</source>
        <translation> - Odeslání SMS &quot;Sepnutý vstup 4&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 5&quot; úspešné</source>
        <translation> - Odeslání SMS &quot;Sepnutý vstup 5&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 5&quot; neúspešné</source>
        <translation> - Odeslání SMS &quot;Sepnutý vstup 5&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 1&quot; úspešné</source>
        <translation> - Odeslání SMS &quot;Rozepnutý vstup 1&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 1&quot; neúspešné</source>
        <translation> - Odeslání SMS &quot;Rozepnutý vstup 1&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 2&quot; úspešné</source>
        <translation> - Odeslání SMS &quot;Rozepnutý vstup 2&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 2&quot; neúspešné</source>
        <translation> - Odeslání SMS &quot;Rozepnutý vstup 2&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 3&quot; úspešné</source>
        <translation> - Odeslání SMS &quot;Rozepnutý vstup 3&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 3&quot; neúspešné</source>
        <translation> - Odeslání SMS &quot;Rozepnutý vstup 3&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 4&quot; úspešné</source>
        <translation> - Odeslání SMS &quot;Rozepnutý vstup 4&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 4&quot; neúspešné</source>
        <translation> - Odeslání SMS &quot;Rozepnutý vstup 4&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 5&quot; úspešné</source>
        <translation> - Odeslání SMS &quot;Rozepnutý vstup 5&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 5&quot; neúspešné</source>
        <translation> - Odeslání SMS &quot;Rozepnutý vstup 5&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Výstup 1 zapnutý prezvonením</source>
        <translation> - Výstup 1 zapnut prozvoněním</translation>
    </message>
    <message>
        <source> - Výstup 1 vypnutý prezvonením</source>
        <translation> - Výstup 1 vypnut prozvoněním</translation>
    </message>
    <message>
        <source> - Výstup 2 zapnutý prezvonením</source>
        <translation> - Výstup 2 zapnut prozvoněním</translation>
    </message>
    <message>
        <source> - Výstup 2 vypnutý prezvonením</source>
        <translation> - Výstup 2 vypnut prozvoněním</translation>
    </message>
    <message>
        <source> - Výstup 1 zapnutý DTMF kódom</source>
        <translation> - Výstup 1 zapnut DTMF kódem</translation>
    </message>
    <message>
        <source> - Výstup 1 vypnutý DTMF kódom</source>
        <translation> - Výstup 1 vypnut DTMF kódem</translation>
    </message>
    <message>
        <source> - Výstup 2 zapnutý DTMF kódom</source>
        <translation> - Výstup 2 zapnut DTMF kódem</translation>
    </message>
    <message>
        <source> - Výstup 2 vypnutý DTMF kódom</source>
        <translation> - Výstup 2 vypnut DTMF kódem</translation>
    </message>
    <message>
        <source> - Výstup 1 zapnutý SMS kódom</source>
        <translation> - Výstup 1 zapnut SMS kódem</translation>
    </message>
    <message>
        <source> - Výstup 1 vypnutý SMS kódom</source>
        <translation> - Výstup 1 vypnut SMS kódem</translation>
    </message>
    <message>
        <source> - Výstup 2 zapnutý SMS kódom</source>
        <translation> - Výstup 2 zapnut SMS kódem</translation>
    </message>
    <message>
        <source> - Výstup 2 vypnutý SMS kódom</source>
        <translation> - Výstup 2 vypnut SMS kódem</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS na vyžiadanie úspešné</source>
        <translation> - Odeslání stavové SMS na vyžádání úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS na vyžiadanie neúspešné</source>
        <translation> - Odeslání stavové SMS na vyžádání neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS automaticky úspešné</source>
        <translation> - Odeslání stavové SMS automaticky úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS automaticky neúspešné</source>
        <translation> - Odeslání stavové SMS automaticky neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Nízke napájacie napätie&quot; úspešné</source>
        <translation> - Odeslání výstražné SMS &quot;Nízké napájecí napětí&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Nízke napájacie napätie&quot; neúspešné</source>
        <translation> - Odeslání výstražné SMS &quot;Nízké napájecí napětí&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Vysoké napájacie napätie&quot; úspešné</source>
        <translation> - Odeslání výstražné SMS &quot;Vysoké napájecí napětí&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Vysoké napájacie napätie&quot; neúspešné</source>
        <translation> - Odeslání výstražné SMS &quot;Vysoké napájecí napětí&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Zachytené rušenie&quot; úspešné</source>
        <translation> - Odeslání výstražné SMS &quot;Zachycené rušení&quot; úspěšné</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Zachytené rušenie&quot; neúspešné</source>
        <translation> - Odeslání výstražné SMS &quot;Zachycené rušení&quot; neúspěšné</translation>
    </message>
    <message>
        <source> - Zachytené rušenie</source>
        <translation> - Zachycené rušení</translation>
    </message>
    <message>
        <source> - Pripojenie PC</source>
        <translation> - Připojení PC</translation>
    </message>
    <message>
        <source> - Odpojenie PC</source>
        <translation> - Odpojení PC</translation>
    </message>
    <message>
        <source> - Prihlásenie do programovacieho režimu</source>
        <translation> - Přihlášení do programovacího režimu</translation>
    </message>
    <message>
        <source> - Zmena tel. čísel cez SMS</source>
        <translation> - Změna tel. čísel přes SMS</translation>
    </message>
    <message>
        <source> - Zmena tel. čísel cez SMS neúspešná - nesprávny formát čísla</source>
        <translation> - Změna tel. čísel přes SMS neúspěšná - nesprávný formát čísla</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Tel. čísla pre hlásenie udalostí a ovládanie výstupov</source>
        <translation>Tel. čísla pro hlášení událostí a ovládání výstupů</translation>
    </message>
    <message>
        <source>Volať pri zopnutí %1.vstupu na zem.</source>
        <translation>Volat při sepnutí %1. vstupu na zem.</translation>
    </message>
    <message>
        <source>Volať pri rozopnutí %1.vstupu na zem.</source>
        <translation>Volat při rozepnutí %1. vstupu na zem.</translation>
    </message>
    <message>
        <source>Zasielať SMS pri zopnutí %1.vstupu na zem.</source>
        <translation>Zasílat SMS při sepnutí %1. vstupu na zem.</translation>
    </message>
    <message>
        <source>Zasielať SMS pri rozopnutí %1.vstupu na zem.</source>
        <translation>Zasílat SMS při rozepnutí %1. vstupu na zem.</translation>
    </message>
    <message>
        <source>Ovládať výstup %1 zaslaním SMS.</source>
        <translation>Ovládat výstup %1 zasláním SMS.</translation>
    </message>
    <message>
        <source>Ovládať výstup %1 prezvonením.</source>
        <translation>Ovládat výstup %1 prozvoněním.</translation>
    </message>
    <message>
        <source>Ovládať výstup %1 zadaním DTMF kódu.</source>
        <translation>Ovládat výstup %1 zadáním DTMF kódu.</translation>
    </message>
    <message>
        <source>Zasielať stavové SMS, programovať tel. čísla.</source>
        <translation>Zasílat stavové SMS, programovat tel. čísla.</translation>
    </message>
    <message>
        <source>Text SMS odoslaný pri zopnutí vstupu %1. na zem</source>
        <translation>Text SMS odeslaný při sepnutí vstupu %1 na zem</translation>
    </message>
    <message>
        <source>Text SMS odoslaný pri rozopnutí vstupu %1. na zem</source>
        <translation>Text SMS odeslaný při rozepnutí vstupu %1 od země</translation>
    </message>
    <message>
        <source>Text SMS pre zapnutie %1.výstupu</source>
        <translation>Text SMS pro zapnutí %1. výstupu</translation>
    </message>
    <message>
        <source>Text SMS pre vypnutie %1.výstupu</source>
        <translation>Text SMS pro vypnutí %1. výstupu</translation>
    </message>
    <message>
        <source>DTMF kód pre zapnutie %1.výstupu</source>
        <translation>DTMF kód pro zapnutí %1. výstupu</translation>
    </message>
    <message>
        <source>DTMF kód pre vypnutie %1.výstupu</source>
        <translation>DTMF kód pro vypnutí %1. výstupu</translation>
    </message>
    <message>
        <source>Min. doba zopnutia/rozopnutia vstupu %1.</source>
        <translation>Min. doba sepnutí/rozepnutí vstupu %1.</translation>
    </message>
    <message>
        <source>Doba zopnutia výstupu %1. Hodnota 0 = trvalé zopnutie</source>
        <translation>Doba sepnutí výstupu %1. Hodnota 0 = trvalé sepnutí</translation>
    </message>
    <message>
        <source>Deň v mesiaci, kedy bude automaticky odoslaná stavová SMS</source>
        <translation>Den v měsíci, kdy bude automaticky odeslána stavová SMS</translation>
    </message>
    <message>
        <source>Čas, kedy bude automaticky odoslaná stavová SMS</source>
        <translation>Čas, kdy bude automaticky odeslána stavová SMS</translation>
    </message>
    <message>
        <source>Číslo %1</source>
        <translation>Číslo %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nepripojený TRQ 61-7N</source>
        <translation>Nepřipojený TRQ 61-7N</translation>
    </message>
    <message>
        <source>Čakám na TRQ61-7N...</source>
        <translation>Čekám na TRQ61-7N...</translation>
    </message>
    <message>
        <source>Pripájam sa k TRQ61-7N - zadajte heslo</source>
        <translation>Připojuji se k TRQ61-7N - zadejte heslo</translation>
    </message>
    <message>
        <source>Komunikujem s TRQ61-7N</source>
        <translation>Komunikuji s TRQ61-7N</translation>
    </message>
    <message>
        <source>Nepripojený TRQ61-7N</source>
        <translation>Nepřipojený TRQ61-7N</translation>
    </message>
    <message>
        <source>TRQ61-7N neodpovedá.</source>
        <translation>TRQ61-7N neodpovídá.</translation>
    </message>
    <message>
        <source>Nesprávne heslo!</source>
        <translation>Nesprávné heslo!</translation>
    </message>
    <message>
        <source>Konfiguračné dáta boli zmenené. Chcete ich uložiť ?</source>
        <translation>Konfigurační data byla změněna. Chcete je uložit?</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>Všechny soubory (*.*)</translation>
    </message>
    <message>
        <source>Programátor TRQ61-7N v1.1</source>
        <translation>Programátor TRQ61-7N v1.1</translation>
    </message>
    <message>
        <source>Nové heslo</source>
        <translation>Nové heslo</translation>
    </message>
    <message>
        <source>Prístupové heslo</source>
        <translation>Přístupové heslo</translation>
    </message>
    <message>
        <source> Tel. čísla a oprávnenia </source>
        <translation> Tel. čísla a oprávnění </translation>
    </message>
    <message>
        <source>Vstupy a výstupy</source>
        <translation>Vstupy a výstupy</translation>
    </message>
    <message>
        <source> Denník </source>
        <translation> Deník </translation>
    </message>
    <message>
        <source> Diagnostika </source>
        <translation> Diagnostika </translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Nový</source>
        <translation>Nový</translation>
    </message>
    <message>
        <source>Otvoriť</source>
        <translation>Otevřít</translation>
    </message>
    <message>
        <source>Uložiť nastavenia</source>
        <translation>Uložit nastavení</translation>
    </message>
    <message>
        <source>Uložiť denník</source>
        <translation>Uložit deník</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Konec</translation>
    </message>
    <message>
        <source>Dáta</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Načítať</source>
        <translation>Načíst</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Jazyk</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Zadajte heslo</source>
        <translation>Zadejte heslo</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>Prenášajú sa dáta. Prosím, čakajte.</source>
        <translation>Přenášejí se data. Prosím, čekejte.</translation>
    </message>
    <message>
        <source>Slová hlásení: %1</source>
        <translation>Slova hlášení: %1</translation>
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
        <translation>Napeti</translation>
    </message>
    <message>
        <source>Datum a cas</source>
        <translation>Datum a cas</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Restart</translation>
    </message>
    <message>
        <source>Zopnuty</source>
        <translation>Sepnuty</translation>
    </message>
    <message>
        <source>Rozopnuty</source>
        <translation>Rozepnuty</translation>
    </message>
    <message>
        <source>Vstup</source>
        <translation>Vstup</translation>
    </message>
    <message>
        <source>Vystup</source>
        <translation>Vystup</translation>
    </message>
    <message>
        <source>Nabeh napajacieho napatia</source>
        <translation>Nabeh napajeciho napeti</translation>
    </message>
    <message>
        <source>Nizke napajacie napatie</source>
        <translation>Nizke napajeci napeti</translation>
    </message>
    <message>
        <source>Vysoke napajacie napatie</source>
        <translation>Vysoke napajeci napeti</translation>
    </message>
    <message>
        <source>Zachytene rusenie GSM/LTE</source>
        <translation>Zachycene ruseni GSM/LTE</translation>
    </message>
    <message>
        <source>Zmena konfiguracie</source>
        <translation>Zmena konfigurace</translation>
    </message>
    <message>
        <source>Nesprávny formát čísla</source>
        <translation>Nespravny format cisla</translation>
    </message>
</context>
<context>
    <name>StatusFrame</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO SIM</source>
        <translation>BEZ SIM</translation>
    </message>
    <message>
        <source>NO LTE SIM</source>
        <translation>SIM BEZ LTE</translation>
    </message>
    <message>
        <source>PIN</source>
        <translation>PIN</translation>
    </message>
</context>
</TS>
