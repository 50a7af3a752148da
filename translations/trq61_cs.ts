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
    <message>
        <source>História signálu: zatiaľ žiadne údaje</source>
        <translation>Historie signálu: zatím žádné údaje</translation>
    </message>
    <message>
        <source>Priemer %1 za posledných %2 min</source>
        <translation>Průměr %1 za posledních %2 min</translation>
    </message>
    <message>
        <source>História signálu a napájania, posledných %1 min</source>
        <translation>Historie signálu a napájení, posledních %1 min</translation>
    </message>
    <message>
        <source>teraz</source>
        <translation>nyní</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <translation>−%1 min</translation>
    </message>
    <message>
        <source>Zatiaľ žiadne údaje</source>
        <translation>Zatím žádné údaje</translation>
    </message>
    <message>
        <source>max %1</source>
        <translation>max %1</translation>
    </message>
    <message>
        <source>priemer %1</source>
        <translation>průměr %1</translation>
    </message>
    <message>
        <source>min %1</source>
        <translation>min %1</translation>
    </message>
    <message>
        <source>%1 V</source>
        <translation>%1 V</translation>
    </message>
    <message>
        <source>Napätie (V)</source>
        <translation>Napětí (V)</translation>
    </message>
    <message>
        <source>Vymazať históriu</source>
        <translation>Vymazat historii</translation>
    </message>
    <message>
        <source>slabý</source>
        <translation>slabý</translation>
    </message>
    <message>
        <source>stredný</source>
        <translation>střední</translation>
    </message>
    <message>
        <source>dobrý</source>
        <translation>dobrý</translation>
    </message>
    <message>
        <source>−%1 s</source>
        <translation>−%1 s</translation>
    </message>
    <message>
        <source>História signálu: teraz %1 (%2), minimum %3, maximum %4</source>
        <translation>Historie signálu: nyní %1 (%2), minimum %3, maximum %4</translation>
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
    <message>
        <source>Warning</source>
        <translation>Upozornění</translation>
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
    <name>Files</name>
    <message>
        <source>Warning: %1: %2 holds a NUL byte, which no text setting can hold: the value is dropped and %2 takes its default.</source>
        <translation>Upozornění: %1: %2 obsahuje bajt NUL, který žádné textové nastavení nemůže obsahovat: hodnota se zahodí a %2 dostane výchozí hodnotu.</translation>
    </message>
    <message>
        <source>Warning: %1: %2 holds a NUL byte, which no text setting can hold: the value is dropped and %2 keeps the value it has.</source>
        <translation>Upozornění: %1: %2 obsahuje bajt NUL, který žádné textové nastavení nemůže obsahovat: hodnota se zahodí a %2 si ponechá svou hodnotu.</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Nelze zapsat soubor %1: %2</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Nelze číst soubor %1: %2</translation>
    </message>
    <message>
        <source>Cannot read file %1: it holds more than %2 MB, far more than any TRQ61-7N file.</source>
        <translation>Nelze číst soubor %1: má víc než %2 MB, mnohem víc než jakýkoli soubor TRQ61-7N.</translation>
    </message>
    <message>
        <source>it holds &quot;%1&quot; (U+%2), a character that code page 1250 lacks and no setting can hold.</source>
        <translation>obsahuje znak „%1“ (U+%2), který kódová stránka 1250 nemá a žádné nastavení ho nemůže obsahovat.</translation>
    </message>
    <message>
        <source>it begins with the byte-order mark of %1 but is no %1 text.</source>
        <translation>začíná značkou pořadí bajtů %1, ale není textem v %1.</translation>
    </message>
    <message>
        <source>%1 was read as UTF-8, as it was saved. It has no byte-order mark, so the Windows program reads it as code page 1250 and takes other characters from it. Save it with a byte-order mark, or in code page 1250, for both programs to read it alike.</source>
        <translation>Soubor %1 byl přečten jako UTF-8, v němž byl uložen. Nemá značku pořadí bajtů, proto ho program pro Windows čte v kódové stránce 1250 a bere z něj jiné znaky. Uložte ho se značkou pořadí bajtů nebo v kódové stránce 1250, aby ho oba programy četly stejně.</translation>
    </message>
    <message>
        <source>%1 cannot hold %2: a telephone number takes digits and +, and its blanks and dashes are left out.</source>
        <translation>%1 nemůže obsahovat %2: telefonní číslo tvoří číslice a +, mezery a pomlčky se vynechají.</translation>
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
    <message>
        <source>Uložiť prehľad konfigurácie</source>
        <translation>Uložit přehled konfigurace</translation>
    </message>
    <message>
        <source>%1, zvislý posuvník</source>
        <translation>%1, svislý posuvník</translation>
    </message>
    <message>
        <source>%1, vodorovný posuvník</source>
        <translation>%1, vodorovný posuvník</translation>
    </message>
    <message>
        <source>Pripojiť</source>
        <translation>Připojit</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Zadajte heslo</source>
        <translation>Zadejte heslo</translation>
    </message>
    <message>
        <source>Prihlásenie k TRQ61-7N</source>
        <translation>Přihlášení k TRQ61-7N</translation>
    </message>
</context>
<context>
    <name>Ports</name>
    <message>
        <source>No permission to open %1.</source>
        <translation>Chybí oprávnění otevřít %1.</translation>
    </message>
    <message>
        <source>No permission to open %1: the port belongs to the group &quot;%2&quot;.</source>
        <translation>Chybí oprávnění otevřít %1: port patří skupině „%2“.</translation>
    </message>
    <message>
        <source>No permission to open %1: the port belongs to the group &quot;%2&quot;, which may not read and write it.</source>
        <translation>Chybí oprávnění otevřít %1: port patří skupině „%2“, která z něj nesmí číst ani do něj zapisovat.</translation>
    </message>
    <message>
        <source>No permission to open %1: the port belongs to the group &quot;%2&quot;, and this program runs with that group: the system refuses the access for another reason.</source>
        <translation>Chybí oprávnění otevřít %1: port patří skupině „%2“ a tento program běží s touto skupinou: systém odmítá přístup z jiného důvodu.</translation>
    </message>
    <message>
        <source>No permission to open %1: the port belongs to the group &quot;%2&quot;. User &quot;%3&quot; is in that group, but this session started before the user was added: log out and log in again.</source>
        <translation>Chybí oprávnění otevřít %1: port patří skupině „%2“. Uživatel „%3“ v této skupině je, ale toto přihlášení začalo dřív, než byl přidán: odhlaste se a znovu se přihlaste.</translation>
    </message>
    <message>
        <source>No permission to open %1: the port belongs to the group &quot;%2&quot;, and user &quot;%3&quot; is not in it. Add the user to the group (sudo usermod -aG %2 %3), then log out and log in again.</source>
        <translation>Chybí oprávnění otevřít %1: port patří skupině „%2“ a uživatel „%3“ v ní není. Přidejte uživatele do skupiny (sudo usermod -aG %2 %3), pak se odhlaste a znovu přihlaste.</translation>
    </message>
    <message>
        <source>The udev rule %1 is installed: it gives the TRQ61-7N to the user logged in at the desktop (not over ssh) once the device is plugged in again.</source>
        <translation>Pravidlo udev %1 je nainstalované: jakmile se zařízení znovu připojí, dá TRQ61-7N uživateli přihlášenému u pracovní plochy (ne přes ssh).</translation>
    </message>
    <message>
        <source>Without a new login: install the udev rule %1, which gives the TRQ61-7N to the user logged in at the desktop, with the trq61-programmer package or by hand: %2</source>
        <translation>Bez nového přihlášení: nainstalujte pravidlo udev %1, které dá TRQ61-7N uživateli přihlášenému u pracovní plochy, balíčkem trq61-programmer nebo ručně: %2</translation>
    </message>
    <message>
        <source>%1 serial ports with the USB description &quot;%2&quot; are connected.</source>
        <translation>Připojených sériových portů s popisem USB „%2“: %1.</translation>
    </message>
    <message>
        <source>No serial port with the USB description &quot;%1&quot; is connected.</source>
        <translation>Není připojen žádný sériový port s popisem USB „%1“.</translation>
    </message>
    <message>
        <source>No serial port with the USB description &quot;%1&quot; and the serial number &quot;%2&quot; is connected.</source>
        <translation>Není připojen žádný sériový port s popisem USB „%1“ a sériovým číslem „%2“.</translation>
    </message>
    <message>
        <source>%1 is in use by another program.</source>
        <translation>%1 používá jiný program.</translation>
    </message>
    <message>
        <source>Cannot open %1: %2.</source>
        <translation>Nelze otevřít %1: %2.</translation>
    </message>
    <message>
        <source>%1 is not a serial port.</source>
        <translation>%1 není sériový port.</translation>
    </message>
    <message>
        <source>Cannot set up %1 as a serial line: %2.</source>
        <translation>Nelze nastavit %1 jako sériovou linku: %2.</translation>
    </message>
    <message>
        <source>Windows lists no such port here (under Wine it lists none): name the port with --port COM1, or in TRQ61_PORT.</source>
        <translation>Windows zde žádný takový port neuvádí (pod Wine neuvádí žádný): zadejte port volbou --port COM1 nebo v TRQ61_PORT.</translation>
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
    <message>
        <source>Priebeh prenosu</source>
        <translation>Průběh přenosu</translation>
    </message>
    <message>
        <source>Načítané bloky: %1</source>
        <translation>Načtené bloky: %1</translation>
    </message>
    <message>
        <source>Odoslané bloky: %1</source>
        <translation>Odeslané bloky: %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Volanie pri zopnutí vstupu %1</source>
        <translation>Volání při sepnutí vstupu %1</translation>
    </message>
    <message>
        <source>Volanie pri rozopnutí vstupu %1</source>
        <translation>Volání při rozepnutí vstupu %1</translation>
    </message>
    <message>
        <source>SMS pri zopnutí vstupu %1</source>
        <translation>SMS při sepnutí vstupu %1</translation>
    </message>
    <message>
        <source>SMS pri rozopnutí vstupu %1</source>
        <translation>SMS při rozepnutí vstupu %1</translation>
    </message>
    <message>
        <source>Ovládanie výstupu %1 SMS kódom</source>
        <translation>Ovládání výstupu %1 SMS kódem</translation>
    </message>
    <message>
        <source>Ovládanie výstupu %1 prezvonením</source>
        <translation>Ovládání výstupu %1 prozvoněním</translation>
    </message>
    <message>
        <source>Ovládanie výstupu %1 DTMF kódom</source>
        <translation>Ovládání výstupu %1 DTMF kódem</translation>
    </message>
    <message>
        <source>Vstup %1, zopnutie</source>
        <translation>Vstup %1, sepnutí</translation>
    </message>
    <message>
        <source>Vstup %1, rozopnutie</source>
        <translation>Vstup %1, rozepnutí</translation>
    </message>
    <message>
        <source>Výstup %1, zapnutie</source>
        <translation>Výstup %1, zapnutí</translation>
    </message>
    <message>
        <source>Výstup %1, vypnutie</source>
        <translation>Výstup %1, vypnutí</translation>
    </message>
    <message>
        <source>(prázdny)</source>
        <translation>(prázdný)</translation>
    </message>
    <message>
        <source>Stavové SMS a programovanie čísel cez SMS</source>
        <translation>Stavové SMS a programování čísel přes SMS</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>Zariadenie</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>Sériové číslo</source>
        <translation>Sériové číslo</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Načítané zo zariadenia</source>
        <translation>Načteno ze zařízení</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Prístupové heslo</source>
        <translation>Přístupové heslo</translation>
    </message>
    <message>
        <source>Prístupové heslo v tomto dokumente nie je.</source>
        <translation>Přístupové heslo v tomto dokumentu není.</translation>
    </message>
    <message>
        <source>Číslo %1: %2</source>
        <translation>Číslo %1: %2</translation>
    </message>
    <message>
        <source>Žiadne oprávnenia</source>
        <translation>Žádná oprávnění</translation>
    </message>
    <message>
        <source>Žiadne číslo nie je nastavené.</source>
        <translation>Žádné číslo není nastaveno.</translation>
    </message>
    <message>
        <source>Telefónne čísla (nastavené: %1 zo %2)</source>
        <translation>Telefonní čísla (nastaveno: %1 ze %2)</translation>
    </message>
    <message>
        <source>Texty SMS</source>
        <translation>Texty SMS</translation>
    </message>
    <message>
        <source>Texty sú uvedené tak, ako ich zariadenie uloží; riadiace znaky ako \r, \n, \t alebo \xNN a spätná lomka ako \\.</source>
        <translation>Texty jsou uvedeny tak, jak je zařízení uloží; řídicí znaky jako \r, \n, \t nebo \xNN a zpětné lomítko jako \\.</translation>
    </message>
    <message>
        <source>SMS pri zmene vstupov</source>
        <translation>SMS při změně vstupů</translation>
    </message>
    <message>
        <source>SMS kódy výstupov</source>
        <translation>SMS kódy výstupů</translation>
    </message>
    <message>
        <source>Kódy DTMF</source>
        <translation>Kódy DTMF</translation>
    </message>
    <message>
        <source>Vstup %1</source>
        <translation>Vstup %1</translation>
    </message>
    <message>
        <source>minimálne trvanie %1 s</source>
        <translation>minimální trvání %1 s</translation>
    </message>
    <message>
        <source>Výstup %1</source>
        <translation>Výstup %1</translation>
    </message>
    <message>
        <source>zostane zapnutý (0 s)</source>
        <translation>zůstane zapnutý (0 s)</translation>
    </message>
    <message>
        <source>zapnutý na %1 s</source>
        <translation>zapnutý na %1 s</translation>
    </message>
    <message>
        <source>Deň v mesiaci</source>
        <translation>Den v měsíci</translation>
    </message>
    <message>
        <source>Hodina</source>
        <translation>Hodina</translation>
    </message>
    <message>
        <source>Časovače</source>
        <translation>Časovače</translation>
    </message>
    <message>
        <source>Automatická stavová SMS</source>
        <translation>Automatická stavová SMS</translation>
    </message>
    <message>
        <source>Konfigurácia TRQ61-7N</source>
        <translation>Konfigurace TRQ61-7N</translation>
    </message>
    <message>
        <source>Každý text stojí vo svojom rámčeku; znak ↵ končí riadok.</source>
        <translation>Každý text stojí ve svém rámečku; znak ↵ končí řádek.</translation>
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
<context>
    <name>StatusLines</name>
    <message>
        <source>Systémový dátum a čas: %1</source>
        <translation>Systémové datum a čas: %1</translation>
    </message>
    <message>
        <source>Napájanie: %1%2</source>
        <translation>Napájení: %1%2</translation>
    </message>
    <message>
        <source>Signál: %1 z %2</source>
        <translation>Signál: %1 z %2</translation>
    </message>
    <message>
        <source>Vstup %1: %2</source>
        <translation>Vstup %1: %2</translation>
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
        <source>Výstup %1: %2</source>
        <translation>Výstup %1: %2</translation>
    </message>
    <message>
        <source>Zapnutý</source>
        <translation>Zapnutý</translation>
    </message>
    <message>
        <source>Vypnutý</source>
        <translation>Vypnutý</translation>
    </message>
    <message>
        <source>stúpa</source>
        <translation>stoupá</translation>
    </message>
    <message>
        <source>klesá</source>
        <translation>klesá</translation>
    </message>
    <message>
        <source>stály</source>
        <translation>stálý</translation>
    </message>
    <message>
        <source>Signál doteraz: najmenej %1, najviac %2, priemer %3 z %4; %5 (%6)</source>
        <translation>Signál dosud: nejméně %1, nejvíce %2, průměr %3 z %4; %5 (%6)</translation>
    </message>
</context>
<context>
    <name>ToolkitErrors</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Nelze zapisovat do %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Nelze vytvořit soubor %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a symbolic link of another user in a shared folder.</source>
        <translation>Nelze vytvořit soubor %1: je to symbolický odkaz jiného uživatele ve sdílené složce.</translation>
    </message>
</context>
<context>
    <name>trq61ctl</name>
    <message>
        <source>Show this help.</source>
        <translation>Zobrazí tuto nápovědu.</translation>
    </message>
    <message>
        <source>Show the version.</source>
        <translation>Zobrazí verzi.</translation>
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
        <translation>Použití: %1 &lt;příkaz&gt; [volby] [argumenty]
Programátor TRQ61-7N bez oken.

Příkazy:
%2
Volby:
%3
%1 &lt;příkaz&gt; --help řekne víc o příkazu.
</translation>
    </message>
    <message>
        <source>Usage: %1 %2 [options]</source>
        <translation>Použití: %1 %2 [volby]</translation>
    </message>
    <message>
        <source>Options:</source>
        <translation>Volby:</translation>
    </message>
    <message>
        <source>Arguments:</source>
        <translation>Argumenty:</translation>
    </message>
    <message>
        <source>--help tells more.</source>
        <translation>--help řekne víc.</translation>
    </message>
    <message>
        <source>%1 takes no arguments, not %2.</source>
        <translation>%1 nebere žádné argumenty, ne %2.</translation>
    </message>
    <message>
        <source>%1 takes 1 argument (%2), not %3.</source>
        <translation>%1 bere 1 argument (%2), ne %3.</translation>
    </message>
    <message>
        <source>%1 takes %2 arguments (%3), not %4.</source>
        <translation>%1 bere %2 argumenty (%3), ne %4.</translation>
    </message>
    <message>
        <source>Usage: %1 &lt;command&gt; [options] [arguments]</source>
        <translation>Použití: %1 &lt;příkaz&gt; [volby] [argumenty]</translation>
    </message>
    <message>
        <source>Unknown option &apos;%1&apos;; options follow the command.</source>
        <translation>Neznámá volba „%1“; volby následují za příkazem.</translation>
    </message>
    <message>
        <source>No command given.</source>
        <translation>Není zadán příkaz.</translation>
    </message>
    <message>
        <source>Unknown command &quot;%1&quot;.</source>
        <translation>Neznámý příkaz „%1“.</translation>
    </message>
    <message>
        <source>The port is open; asking the device for its identification.</source>
        <translation>Port je otevřený; od zařízení se žádá jeho identifikace.</translation>
    </message>
    <message>
        <source>The device identifies as a TRQ61-7N; sending the access password.</source>
        <translation>Zařízení se hlásí jako TRQ61-7N; posílá se přístupové heslo.</translation>
    </message>
    <message>
        <source>Logged in.</source>
        <translation>Přihlášeno.</translation>
    </message>
    <message>
        <source>The link is closed.</source>
        <translation>Spojení je uzavřené.</translation>
    </message>
    <message>
        <source>The transfer starts.</source>
        <translation>Přenos začíná.</translation>
    </message>
    <message>
        <source>The transfer has ended.</source>
        <translation>Přenos skončil.</translation>
    </message>
    <message>
        <source>standard input</source>
        <translation>standardní vstup</translation>
    </message>
    <message>
        <source>Cannot write to standard output: %1</source>
        <translation>Nelze zapisovat na standardní výstup: %1</translation>
    </message>
    <message>
        <source>%1 holds %2 bytes; a memory image holds %3.</source>
        <translation>%1 má %2 bajtů; obraz paměti má %3.</translation>
    </message>
    <message>
        <source>--lang takes sk, cs or en, not &quot;%1&quot;.</source>
        <translation>--lang bere sk, cs nebo en, ne „%1“.</translation>
    </message>
    <message>
        <source>Also write the event log to &lt;file&gt;.</source>
        <translation>Zapíše také deník událostí do &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Configuration file to read.</source>
        <translation>Konfigurační soubor ke čtení.</translation>
    </message>
    <message>
        <source>Configuration file to write (readable by its owner only).</source>
        <translation>Konfigurační soubor k zápisu (čitelný jen pro vlastníka).</translation>
    </message>
    <message>
        <source>Read a configuration file and write it as the programmer does.</source>
        <translation>Načte konfigurační soubor a zapíše ho tak, jak to dělá programátor.</translation>
    </message>
    <message>
        <source>Write the block frames a write sends for a configuration file.</source>
        <translation>Zapíše rámce bloků, které zápis posílá pro konfigurační soubor.</translation>
    </message>
    <message>
        <source>The 18-byte frames in sending order, back to back.</source>
        <translation>18bajtové rámce v pořadí odesílání, jeden za druhým.</translation>
    </message>
    <message>
        <source>Take a memory image as a read would and write its configuration.</source>
        <translation>Převezme obraz paměti jako čtení a zapíše jeho konfiguraci.</translation>
    </message>
    <message>
        <source>Memory image: %1 bytes, block address = byte offset.</source>
        <translation>Obraz paměti: %1 bajtů, adresa bloku = posun bajtu.</translation>
    </message>
    <message>
        <source>Device node of the bridge (else TRQ61_PORT, else the port whose USB description is TRQ61-7N).</source>
        <translation>Uzel zařízení můstku (jinak TRQ61_PORT, jinak port s popisem USB TRQ61-7N).</translation>
    </message>
    <message>
        <source>The TRQ61-7N whose USB serial number is &lt;serial&gt;, when several are plugged in (trq61ctl ports lists them).</source>
        <translation>TRQ61-7N se sériovým číslem USB &lt;serial&gt;, když jich je připojeno víc (vypíše je trq61ctl ports).</translation>
    </message>
    <message>
        <source>Read the access password from the first line of &lt;file&gt; (else it is asked for on the terminal).</source>
        <translation>Přečte přístupové heslo z prvního řádku &lt;file&gt; (jinak se na něj ptá na terminálu).</translation>
    </message>
    <message>
        <source>Keep trying to open and identify the device for &lt;seconds&gt;, every 2 s.</source>
        <translation>Zkouší otevřít a identifikovat zařízení po dobu &lt;seconds&gt;, každé 2 s.</translation>
    </message>
    <message>
        <source>Write a timestamped hex trace of every byte on the link to &lt;file&gt;, or to standard output for - (the password is left out).</source>
        <translation>Zapíše hexadecimální záznam každého bajtu spojení s časem do &lt;file&gt;, pro - na standardní výstup (bez hesla).</translation>
    </message>
    <message>
        <source>Print the outcome on standard output as JSON, one object per line (the documentation&apos;s trq61ctl.md lists its keys).</source>
        <translation>Vypíše výsledek na standardní výstup jako JSON, jeden objekt na řádek (klíče uvádí trq61ctl.md v dokumentaci).</translation>
    </message>
    <message>
        <source>Tell errors only: no progress.</source>
        <translation>Hlásí jen chyby: bez průběhu.</translation>
    </message>
    <message>
        <source>Tell each step on the standard error: the port, the login, the transfer.</source>
        <translation>Hlásí každý krok na standardní chybový výstup: port, přihlášení, přenos.</translation>
    </message>
    <message>
        <source>--wait takes whole seconds from 0 to %1, not &quot;%2&quot;.</source>
        <translation>--wait bere celé sekundy od 0 do %1, ne „%2“.</translation>
    </message>
    <message>
        <source>No terminal to ask for the password on: use --password-file.</source>
        <translation>Není terminál, na kterém se zeptat na heslo: použijte --password-file.</translation>
    </message>
    <message>
        <source>No password given: nothing was sent to the TRQ61-7N.</source>
        <translation>Heslo nebylo zadáno: do TRQ61-7N se nic neposlalo.</translation>
    </message>
    <message>
        <source>(no serial number)</source>
        <translation>(bez sériového čísla)</translation>
    </message>
    <message>
        <source>Connected on %1%2.</source>
        <translation>Připojeno na %1%2.</translation>
    </message>
    <message>
        <source> (serial number %1)</source>
        <translation> (sériové číslo %1)</translation>
    </message>
    <message>
        <source>%1 Trying again in 2 s.</source>
        <translation>%1 Nový pokus za 2 s.</translation>
    </message>
    <message>
        <source>Interrupted: the write goes on to its end (a few seconds), so that the TRQ61-7N is not left half programmed. Interrupt again to stop it at once.</source>
        <translation>Přerušeno: zápis pokračuje do konce (několik sekund), aby TRQ61-7N nezůstal naprogramovaný jen napůl. Další přerušení ho zastaví hned.</translation>
    </message>
    <message>
        <source>Stopped by the second interrupt.</source>
        <translation>Zastaveno druhým přerušením.</translation>
    </message>
    <message>
        <source>The write is complete: the TRQ61-7N confirmed all %1 blocks.</source>
        <translation>Zápis je úplný: TRQ61-7N potvrdil všechny bloky (%1).</translation>
    </message>
    <message>
        <source>The TRQ61-7N refused the write command; nothing was written.</source>
        <translation>TRQ61-7N odmítl příkaz zápisu; nic se nezapsalo.</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Nic se nezapsalo.</translation>
    </message>
    <message>
        <source>The write is unfinished: the TRQ61-7N confirmed %1 of the %2 blocks and now holds a mix of old and new settings. Write the configuration again.</source>
        <translation>Zápis je nedokončený: TRQ61-7N potvrdil %1 z %2 bloků a teď má směs starých a nových nastavení. Zapište konfiguraci znovu.</translation>
    </message>
    <message>
        <source>Cannot write the trace to %1: %2</source>
        <translation>Nelze zapsat záznam do %1: %2</translation>
    </message>
    <message>
        <source> Name one with --serial SERIAL (or --port PATH):</source>
        <translation> Určete jeden pomocí --serial SERIAL (nebo --port PATH):</translation>
    </message>
    <message>
        <source>Another device answers (it calls itself &quot;%1&quot;), not a TRQ61-7N.</source>
        <translation>Odpovídá jiné zařízení (hlásí se jako „%1“), ne TRQ61-7N.</translation>
    </message>
    <message>
        <source>--json and --trace - cannot share standard output.</source>
        <translation>--json a --trace - nemohou sdílet standardní výstup.</translation>
    </message>
    <message>
        <source>--quiet and --verbose contradict each other: give one.</source>
        <translation>--quiet a --verbose si odporují: zadejte jednu z nich.</translation>
    </message>
    <message>
        <source>--port and --serial each name the device: give one of them.</source>
        <translation>--port i --serial určují zařízení: zadejte jednu z nich.</translation>
    </message>
    <message>
        <source>read needs -o OUT.cfg.</source>
        <translation>read potřebuje -o OUT.cfg.</translation>
    </message>
    <message>
        <source>--json and --%1 - cannot share standard output.</source>
        <translation>--json a --%1 - nemohou sdílet standardní výstup.</translation>
    </message>
    <message>
        <source>Write every TRQ61-7N plugged in, all at once, and end with a line for each (exit 0 when all were written).</source>
        <translation>Zapíše všechny připojené TRQ61-7N najednou a skončí řádkem pro každý (návratový kód 0, když se zapsaly všechny).</translation>
    </message>
    <message>
        <source>--all needs the configuration in a file, not on standard input.</source>
        <translation>--all potřebuje konfiguraci v souboru, ne na standardním vstupu.</translation>
    </message>
    <message>
        <source>No serial port with the USB description &quot;TRQ61-7N&quot; is connected.</source>
        <translation>Není připojen žádný sériový port s popisem USB „TRQ61-7N“.</translation>
    </message>
    <message>
        <source>Standard input cannot be both the configuration and the password file.</source>
        <translation>Standardní vstup nemůže být zároveň konfigurace i soubor s heslem.</translation>
    </message>
    <message>
        <source>No serial ports.
</source>
        <translation>Žádné sériové porty.
</translation>
    </message>
    <message>
        <source>  serial %1</source>
        <translation>  sériové číslo %1</translation>
    </message>
    <message>
        <source>No serial port with the USB description &quot;TRQ61-7N&quot;.</source>
        <translation>Žádný sériový port s popisem USB „TRQ61-7N“.</translation>
    </message>
    <message>
        <source>No setting differs.</source>
        <translation>Žádné nastavení se neliší.</translation>
    </message>
    <message>
        <source>diff compares two different sources.</source>
        <translation>diff porovnává dva různé zdroje.</translation>
    </message>
    <message>
        <source>Write the configuration file to &lt;file&gt;.</source>
        <translation>Zapíše konfigurační soubor do &lt;file&gt;.</translation>
    </message>
    <message>
        <source>Also write the memory image to &lt;file&gt;.</source>
        <translation>Zapíše také obraz paměti do &lt;file&gt;.</translation>
    </message>
    <message>
        <source>List the serial ports and mark the TRQ61-7N (exit 3 when none).</source>
        <translation>Vypíše sériové porty a označí TRQ61-7N (návratový kód 3, když žádný není).</translation>
    </message>
    <message>
        <source>Connect, log in and show the device&apos;s diagnostics.</source>
        <translation>Připojí se, přihlásí a zobrazí diagnostiku zařízení.</translation>
    </message>
    <message>
        <source>Read the configuration and the event log from the device.</source>
        <translation>Načte konfiguraci a deník událostí ze zařízení.</translation>
    </message>
    <message>
        <source>Write a configuration file to the device.</source>
        <translation>Zapíše konfigurační soubor do zařízení.</translation>
    </message>
    <message>
        <source>List the settings that differ between two configurations (exit 1 when any does, 9 for a usage error).</source>
        <translation>Vypíše nastavení, která se liší mezi dvěma konfiguracemi (návratový kód 1, když se některé liší, 9 při chybě použití).</translation>
    </message>
    <message>
        <source>A configuration file, a memory image, or &quot;device&quot; for the device.</source>
        <translation>Konfigurační soubor, obraz paměti nebo „device“ pro zařízení.</translation>
    </message>
    <message>
        <source>The same, to compare with A.</source>
        <translation>Totéž, k porovnání s A.</translation>
    </message>
    <message>
        <source>%1: cannot start a write: %2</source>
        <translation>%1: nelze spustit zápis: %2</translation>
    </message>
    <message>
        <source>%1 of %2 TRQ61-7N written.</source>
        <translation>Zapsané TRQ61-7N: %1 z %2.</translation>
    </message>
    <message>
        <source>Language of the messages, of the report words a write sends and of the event texts of a log: sk (Slovak), cs (Czech) or en (English). Default: the locale&apos;s (LC_ALL, LC_MESSAGES, LANG); in any other locale the messages stay as they always were, the words and texts Slovak.</source>
        <translation>Jazyk zpráv, slov hlášení, která posílá zápis, a textů událostí deníku: sk (slovenština), cs (čeština) nebo en (angličtina). Výchozí: jazyk prostředí (LC_ALL, LC_MESSAGES, LANG); v jiném prostředí zůstávají zprávy takové jako vždy, slova a texty slovenské.</translation>
    </message>
    <message>
        <source>%1 takes %2 or more arguments (%3), not %4.</source>
        <translation>%1 bere argumenty %3, aspoň %2, ne %4.</translation>
    </message>
    <message>
        <source>Change every TRQ61-7N plugged in, all at once, each on top of its own settings, and end with a line for each (exit 0 when all succeeded).</source>
        <translation>Změní všechny připojené TRQ61-7N najednou, každý nad jeho vlastním nastavením, a skončí řádkem pro každý (návratový kód 0, když se podařily všechny).</translation>
    </message>
    <message>
        <source>Change only the settings whose keys the file holds: read the device, apply the file on top, and write when anything changes.</source>
        <translation>Změní jen nastavení, jejichž klíče soubor obsahuje: načte zařízení, použije na něj soubor a zapíše, když se něco mění.</translation>
    </message>
    <message>
        <source>Read the device and show what would change; write nothing (write: with --only).</source>
        <translation>Načte zařízení a ukáže, co by se změnilo; nic nezapíše (write: s --only).</translation>
    </message>
    <message>
        <source>--all names every TRQ61-7N plugged in: it takes no --%1.</source>
        <translation>--all určuje všechny připojené TRQ61-7N: nebere --%1.</translation>
    </message>
    <message>
        <source>Read every TRQ61-7N plugged in, all at once, and print a line for each with its values below it (exit 0 when all were read).</source>
        <translation>Načte všechny připojené TRQ61-7N najednou a vypíše řádek pro každý a pod ním jeho hodnoty (návratový kód 0, když se načetly všechny).</translation>
    </message>
    <message>
        <source>The TRQ61-7N sent %1 of its %2 blocks: without all of them its settings are not known, and nothing was changed.</source>
        <translation>TRQ61-7N poslal %1 z %2 bloků: bez všech nejsou jeho nastavení známá a nic se nezměnilo.</translation>
    </message>
    <message>
        <source> Nothing was written.</source>
        <translation> Nic se nezapsalo.</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Zkouška nanečisto: nic se nezapsalo.</translation>
    </message>
    <message>
        <source>--dry-run goes with --only: a whole write does not read the device first.</source>
        <translation>--dry-run patří k --only: celý zápis zařízení nejdřív nenačte.</translation>
    </message>
    <message>
        <source>%1 of %2 TRQ61-7N done.</source>
        <translation>Hotové TRQ61-7N: %1 z %2.</translation>
    </message>
    <message>
        <source>Warning: %1: %2 is no key of a setting: it changes nothing.</source>
        <translation>Upozornění: %1: %2 není klíč žádného nastavení: nic nemění.</translation>
    </message>
    <message>
        <source>%1 of %2 TRQ61-7N read.</source>
        <translation>Načtené TRQ61-7N: %1 z %2.</translation>
    </message>
    <message>
        <source>The configuration to write; with --only it may hold some keys.</source>
        <translation>Konfigurace k zápisu; s --only může obsahovat jen některé klíče.</translation>
    </message>
    <message>
        <source>Read the device and print the named settings as NAME=VALUE lines.</source>
        <translation>Načte zařízení a vypíše zadaná nastavení jako řádky NAME=VALUE.</translation>
    </message>
    <message>
        <source>A setting&apos;s name, as PN7, CAIN3_17, SMS_IN1_2, Time_O_1, CSpinEditAutoDay or EditPassword.</source>
        <translation>Název nastavení, například PN7, CAIN3_17, SMS_IN1_2, Time_O_1, CSpinEditAutoDay nebo EditPassword.</translation>
    </message>
    <message>
        <source>Change the named settings on the device and keep all others: read, change, write back when anything changes.</source>
        <translation>Změní zadaná nastavení v zařízení a ostatní ponechá: načte, změní a zapíše zpět, když se něco mění.</translation>
    </message>
    <message>
        <source>a zero byte</source>
        <translation>nulový bajt</translation>
    </message>
    <message>
        <source>a blank</source>
        <translation>mezeru</translation>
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
        <translation>tisknutelné ASCII: písmena bez diakritiky, číslice, mezery a interpunkci</translation>
    </message>
    <message>
        <source>characters of code page 1250</source>
        <translation>znaky kódové stránky 1250</translation>
    </message>
    <message>
        <source>digits</source>
        <translation>číslice</translation>
    </message>
    <message>
        <source>%1 cannot hold %2: it takes %3.</source>
        <translation>%1 nemůže obsahovat %2: bere %3.</translation>
    </message>
    <message>
        <source>%1 takes a whole number from %2 to %3, not &quot;%4&quot;.</source>
        <translation>%1 bere celé číslo od %2 do %3, ne „%4“.</translation>
    </message>
    <message>
        <source>%1 takes 1 (ticked) or 0 (not ticked), not &quot;%2&quot;.</source>
        <translation>%1 bere 1 (zaškrtnuto) nebo 0 (nezaškrtnuto), ne „%2“.</translation>
    </message>
    <message>
        <source>No setting is named &quot;%1&quot;.</source>
        <translation>Žádné nastavení se nejmenuje „%1“.</translation>
    </message>
    <message>
        <source> Names are those of the configuration file, such as PN7, CAIN3_17, SMS_IN1_2, Time_O_1, CSpinEditAutoDay, EditPassword.</source>
        <translation> Názvy jsou ty z konfiguračního souboru, například PN7, CAIN3_17, SMS_IN1_2, Time_O_1, CSpinEditAutoDay, EditPassword.</translation>
    </message>
    <message>
        <source> Did you mean %1?</source>
        <translation> Mysleli jste %1?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no NAME=VALUE.</source>
        <translation>„%1“ není NAME=VALUE.</translation>
    </message>
    <message>
        <source>set takes no EditPassword: the command line shows in the process list. Put PWD=... in a file of its own and give it to write --only.</source>
        <translation>set nebere EditPassword: příkazový řádek je vidět v seznamu procesů. Dejte PWD=... do samostatného souboru a ten zadejte příkazu write --only.</translation>
    </message>
    <message>
        <source>%1 is given more than once.</source>
        <translation>%1 je zadáno vícekrát.</translation>
    </message>
    <message>
        <source>No change: the TRQ61-7N holds these values.</source>
        <translation>Beze změny: TRQ61-7N tyto hodnoty už má.</translation>
    </message>
    <message>
        <source>  no change</source>
        <translation>  beze změny</translation>
    </message>
    <message>
        <source>  %1 of %2 blocks confirmed</source>
        <translation>  potvrzené bloky: %1 z %2</translation>
    </message>
    <message>
        <source>1 setting changed; the TRQ61-7N confirmed all %1 blocks.</source>
        <translation>Změnilo se 1 nastavení; TRQ61-7N potvrdil všechny bloky (%1).</translation>
    </message>
    <message>
        <source>1 setting differs.</source>
        <translation>Liší se 1 nastavení.</translation>
    </message>
    <message numerus="yes">
        <source>%n settings differ.</source>
        <translation>
            <numerusform>Liší se %n nastavení.</numerusform>
            <numerusform>Liší se %n nastavení.</numerusform>
            <numerusform>Liší se %n nastavení.</numerusform>
        </translation>
    </message>
    <message>
        <source>The password must be at most 15 characters of code page 1250, none of them a zero byte or a byte that the code page leaves undefined.</source>
        <translation>Heslo smí mít nejvýš 15 znaků kódové stránky 1250, žádný z nich nulový bajt ani bajt, který kódová stránka nedefinuje.</translation>
    </message>
    <message>
        <source>Warning: %1 is given %2 characters; its field takes %3, and a write sends the first %3.</source>
        <translation>Upozornění: %1 dostává %2 znaků; jeho pole bere %3 a zápis pošle prvních %3.</translation>
    </message>
    <message>
        <source>Warning: %1 is given %2, which its field&apos;s keys do not let a person type (they take %3).</source>
        <translation>Upozornění: %1 dostává %2, což klávesy jeho pole nedovolí napsat (berou %3).</translation>
    </message>
    <message>
        <source>%1 cannot hold %2: no text setting holds a zero byte or a character that code page 1250 lacks.</source>
        <translation>%1 nemůže obsahovat %2: žádné textové nastavení neobsahuje nulový bajt ani znak, který kódová stránka 1250 nemá.</translation>
    </message>
    <message>
        <source>  1 setting to change (dry run)</source>
        <translation>  1 nastavení ke změně (nanečisto)</translation>
    </message>
    <message numerus="yes">
        <source>  %n settings to change (dry run)</source>
        <translation>
            <numerusform>  %n nastavení ke změně (nanečisto)</numerusform>
            <numerusform>  %n nastavení ke změně (nanečisto)</numerusform>
            <numerusform>  %n nastavení ke změně (nanečisto)</numerusform>
        </translation>
    </message>
    <message>
        <source>  1 setting to change</source>
        <translation>  1 nastavení ke změně</translation>
    </message>
    <message numerus="yes">
        <source>  %n settings to change</source>
        <translation>
            <numerusform>  %n nastavení ke změně</numerusform>
            <numerusform>  %n nastavení ke změně</numerusform>
            <numerusform>  %n nastavení ke změně</numerusform>
        </translation>
    </message>
    <message>
        <source>  1 setting changed</source>
        <translation>  změněno 1 nastavení</translation>
    </message>
    <message numerus="yes">
        <source>  %n settings changed</source>
        <translation>
            <numerusform>  změněno %n nastavení</numerusform>
            <numerusform>  změněna %n nastavení</numerusform>
            <numerusform>  změněno %n nastavení</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n settings changed; the TRQ61-7N confirmed all %1 blocks.</source>
        <translation>
            <numerusform>Změnilo se %n nastavení; TRQ61-7N potvrdil všechny bloky (%1).</numerusform>
            <numerusform>Změnila se %n nastavení; TRQ61-7N potvrdil všechny bloky (%1).</numerusform>
            <numerusform>Změnilo se %n nastavení; TRQ61-7N potvrdil všechny bloky (%1).</numerusform>
        </translation>
    </message>
    <message>
        <source>The value spelt as in a configuration file (as get prints it): 1 or 0 for a permission, a number within the field&apos;s range, any text of code page 1250 (a warning tells what the field&apos;s keys refuse).</source>
        <translation>Hodnota zapsaná jako v konfiguračním souboru (jak ji vypíše get): 1 nebo 0 pro oprávnění, číslo v rozsahu pole, jakýkoli text kódové stránky 1250 (upozornění řekne, co klávesy pole nepřipouštějí).</translation>
    </message>
    <message>
        <source>(the access password is not shown)</source>
        <translation>(přístupové heslo se nezobrazuje)</translation>
    </message>
    <message>
        <source>Put the access password into the document; without this it is left out, and the document may be handed over.</source>
        <translation>Vloží do dokumentu přístupové heslo; bez této volby v něm není a dokument lze předat.</translation>
    </message>
    <message>
        <source>The document %1 must end in .pdf or .html.</source>
        <translation>Dokument %1 musí končit na .pdf nebo .html.</translation>
    </message>
    <message>
        <source>Write a readable record of a configuration, for the customer: the numbers that are set with their permissions in words, the texts, DTMF codes, timers and the status-SMS schedule, in the language of --lang.</source>
        <translation>Zapíše čitelný přehled konfigurace pro zákazníka: nastavená čísla s oprávněními slovy, texty, kódy DTMF, časovače a plán stavové SMS, v jazyce --lang.</translation>
    </message>
    <message>
        <source>The document: a name ending in .pdf or .html.</source>
        <translation>Dokument: název končící na .pdf nebo .html.</translation>
    </message>
    <message>
        <source>Poll every 2 s until interrupted; after each poll the minimum, maximum and mean signal so far and its trend (with --json: once, at the end).</source>
        <translation>Zjišťuje stav každé 2 s, dokud se nepřeruší; po každém zjištění vypíše nejnižší, nejvyšší a průměrný signál dosud a jeho trend (s --json: jednou, na konci).</translation>
    </message>
    <message>
        <source>Wrote %1 blocks in %2 s; the TRQ61-7N confirmed every one.</source>
        <translation>Zapsáno %1 bloků za %2 s; TRQ61-7N potvrdil každý z nich.</translation>
    </message>
    <message>
        <source>Read %1 blocks in %2 s.</source>
        <translation>Načteno %1 bloků za %2 s.</translation>
    </message>
    <message>
        <source>Compare every TRQ61-7N plugged in with A, all at once, a line for each (exit 0 when every one holds it); B is left out.</source>
        <translation>Porovná s A každé připojené TRQ61-7N, všechna najednou, řádek pro každé (kód 0, když ho každé obsahuje); B se vynechá.</translation>
    </message>
    <message>
        <source>diff --all compares the devices with a file or an image, not with &quot;%1&quot;.</source>
        <translation>diff --all porovnává zařízení se souborem nebo obrazem, ne s „%1“.</translation>
    </message>
    <message>
        <source>%1 of %2 TRQ61-7N hold what the file holds.</source>
        <translation>TRQ61-7N s obsahem souboru: %1 z %2.</translation>
    </message>
    <message>
        <source>Poll every TRQ61-7N plugged in, all at once, and end with a line for each (exit 0 when all answered).</source>
        <translation>Zjistí stav každého připojeného TRQ61-7N, všech najednou, a skončí řádkem pro každé (kód 0, když všechna odpověděla).</translation>
    </message>
    <message>
        <source>--all polls each device once: it takes no --watch.</source>
        <translation>--all zjistí stav každého zařízení jednou: nebere --watch.</translation>
    </message>
    <message>
        <source>%1 of %2 TRQ61-7N answered.</source>
        <translation>Odpovědělo TRQ61-7N: %1 z %2.</translation>
    </message>
    <message>
        <source>  no setting differs</source>
        <translation>  žádné nastavení se neliší</translation>
    </message>
    <message>
        <source>  1 setting differs</source>
        <translation>  liší se 1 nastavení</translation>
    </message>
    <message numerus="yes">
        <source>  %n settings differ</source>
        <translation>
            <numerusform>  liší se %n nastavení</numerusform>
            <numerusform>  liší se %n nastavení</numerusform>
            <numerusform>  liší se %n nastavení</numerusform>
        </translation>
    </message>
    <message>
        <source>  signal %1 of %2, SIM %3</source>
        <translation>  signál %1 z %2, SIM %3</translation>
    </message>
</context>
</TS>
