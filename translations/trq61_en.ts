<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sk">
<context>
    <name>ConfigFile</name>
    <message>
        <source>Súbor neobsahuje konfiguráciu TRQ61-7N!</source>
        <translation>The file holds no TRQ61-7N configuration!</translation>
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
        <translation>Signal</translation>
    </message>
    <message>
        <source> Napájanie </source>
        <translation> Power supply </translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Systémový dátum a čas</source>
        <translation>System date and time</translation>
    </message>
    <message>
        <source> Vstupy / výstupy </source>
        <translation> Inputs / outputs </translation>
    </message>
    <message>
        <source>Rozopnutý</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zopnutý</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Vstup %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Vypnutý</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Zapnutý</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Výstup %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>Stav SIM-karty</source>
        <translation>SIM card state</translation>
    </message>
    <message>
        <source>Úroveň 4G/LTE signálu</source>
        <translation>4G/LTE signal level</translation>
    </message>
    <message>
        <source>Hodnota napájacieho napätia na svorkách TRQ</source>
        <translation>Supply voltage at the TRQ terminals</translation>
    </message>
    <message>
        <source>História signálu: zatiaľ žiadne údaje</source>
        <translation>Signal history: no data yet</translation>
    </message>
    <message>
        <source>Priemer %1 za posledných %2 min</source>
        <translation>Mean %1 over the last %2 min</translation>
    </message>
    <message>
        <source>História signálu a napájania, posledných %1 min</source>
        <translation>Signal and supply history, last %1 min</translation>
    </message>
    <message>
        <source>teraz</source>
        <translation>now</translation>
    </message>
    <message>
        <source>−%1 min</source>
        <translation>−%1 min</translation>
    </message>
    <message>
        <source>Zatiaľ žiadne údaje</source>
        <translation>No data yet</translation>
    </message>
    <message>
        <source>max %1</source>
        <translation>max %1</translation>
    </message>
    <message>
        <source>priemer %1</source>
        <translation>mean %1</translation>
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
        <translation>Voltage (V)</translation>
    </message>
    <message>
        <source>Vymazať históriu</source>
        <translation>Clear the history</translation>
    </message>
    <message>
        <source>slabý</source>
        <translation>weak</translation>
    </message>
    <message>
        <source>stredný</source>
        <translation>fair</translation>
    </message>
    <message>
        <source>dobrý</source>
        <translation>good</translation>
    </message>
    <message>
        <source>−%1 s</source>
        <translation>−%1 s</translation>
    </message>
    <message>
        <source>História signálu: teraz %1 (%2), minimum %3, maximum %4</source>
        <translation>Signal history: now %1 (%2), minimum %3, maximum %4</translation>
    </message>
</context>
<context>
    <name>Editor</name>
    <message>
        <source>Vstup%1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Z</source>
        <translation>C</translation>
    </message>
    <message>
        <source>R</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Výstup%1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>s.</source>
        <translation>s</translation>
    </message>
    <message>
        <source>Tel. čísla</source>
        <translation>Phone numbers</translation>
    </message>
    <message>
        <source>Vstupy - volania a SMS</source>
        <translation>Inputs: calls and SMS</translation>
    </message>
    <message>
        <source>Volania</source>
        <translation>Calls</translation>
    </message>
    <message>
        <source>SMS</source>
        <translation>SMS</translation>
    </message>
    <message>
        <source>Výstupy - ovládanie</source>
        <translation>Output control</translation>
    </message>
    <message>
        <source>Prezvonenie</source>
        <translation>Ringing</translation>
    </message>
    <message>
        <source>DTMF</source>
        <translation>DTMF</translation>
    </message>
    <message>
        <source>Stavové SMS</source>
        <translation>Status SMS</translation>
    </message>
    <message>
        <source>Deň</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>Hodina</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Texty SMS zasielané pri zopnutí/rozopnutí vstupov</source>
        <translation>SMS texts sent when the inputs close/open</translation>
    </message>
    <message>
        <source>Zopnutý</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Rozopnutý</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Časovače vstupov</source>
        <translation>Input timers</translation>
    </message>
    <message>
        <source>Vstup %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>Texty SMS pre zapnutie/vypnutie výstupov</source>
        <translation>SMS texts to switch the outputs on/off</translation>
    </message>
    <message>
        <source>Zapnúť</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Vypnúť</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>DTMF kódy pre zapnutie/vypnutie výstupov</source>
        <translation>DTMF codes to switch the outputs on/off</translation>
    </message>
    <message>
        <source>Časovače výstupov</source>
        <translation>Output timers</translation>
    </message>
    <message>
        <source>Výstup %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>Nové heslo</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>Oprávnenia</source>
        <translation>Permissions</translation>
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
        <translation> - Call on input 1 closes: answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 1&quot; neúspešné - hovor neprijatý</source>
        <translation> - Call on input 1 closes: not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 1&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Call on input 1 closes: rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 1&quot; neúspešné - výpadok signálu</source>
        <translation> - Call on input 1 closes: signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; úspešné</source>
        <translation> - Call on input 2 closes: answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; neúspešné - hovor neprijatý</source>
        <translation> - Call on input 2 closes: not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Call on input 2 closes: rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 2&quot; neúspešné - výpadok signálu</source>
        <translation> - Call on input 2 closes: signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; úspešné</source>
        <translation> - Call on input 3 closes: answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; neúspešné - hovor neprijatý</source>
        <translation> - Call on input 3 closes: not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Call on input 3 closes: rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 3&quot; neúspešné - výpadok signálu</source>
        <translation> - Call on input 3 closes: signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; úspešné</source>
        <translation> - Call on input 4 closes: answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; neúspešné - hovor neprijatý</source>
        <translation> - Call on input 4 closes: not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Call on input 4 closes: rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 4&quot; neúspešné - výpadok signálu</source>
        <translation> - Call on input 4 closes: signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; úspešné</source>
        <translation> - Call on input 5 closes: answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; neúspešné - hovor neprijatý</source>
        <translation> - Call on input 5 closes: not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Call on input 5 closes: rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Zopnutý vstup 5&quot; neúspešné - výpadok signálu</source>
        <translation> - Call on input 5 closes: signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; úspešné</source>
        <translation> - Call on input 1 opens: answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; neúspešné - hovor neprijatý</source>
        <translation> - Call on input 1 opens: not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Call on input 1 opens: rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 1&quot; neúspešné - výpadok signálu</source>
        <translation> - Call on input 1 opens: signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; úspešné</source>
        <translation> - Call on input 2 opens: answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; neúspešné - hovor neprijatý</source>
        <translation> - Call on input 2 opens: not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Call on input 2 opens: rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 2&quot; neúspešné - výpadok signálu</source>
        <translation> - Call on input 2 opens: signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; úspešné</source>
        <translation> - Call on input 3 opens: answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; neúspešné - hovor neprijatý</source>
        <translation> - Call on input 3 opens: not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Call on input 3 opens: rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 3&quot; neúspešné - výpadok signálu</source>
        <translation> - Call on input 3 opens: signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; úspešné</source>
        <translation> - Call on input 4 opens: answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; neúspešné - hovor neprijatý</source>
        <translation> - Call on input 4 opens: not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Call on input 4 opens: rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 4&quot; neúspešné - výpadok signálu</source>
        <translation> - Call on input 4 opens: signal lost</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; úspešné</source>
        <translation> - Call on input 5 opens: answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; neúspešné - hovor neprijatý</source>
        <translation> - Call on input 5 opens: not answered</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; neúspešné - hovor odmietnutý</source>
        <translation> - Call on input 5 opens: rejected</translation>
    </message>
    <message>
        <source> - Hlasové volanie &quot;Rozopnutý vstup 5&quot; neúspešné - výpadok signálu</source>
        <translation> - Call on input 5 opens: signal lost</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 1&quot; úspešné</source>
        <translation> - SMS on input 1 closes: sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 1&quot; neúspešné</source>
        <translation> - SMS on input 1 closes: not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 2&quot; úspešné</source>
        <translation> - SMS on input 2 closes: sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 2&quot; neúspešné</source>
        <translation> - SMS on input 2 closes: not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 3&quot; úspešné</source>
        <translation> - SMS on input 3 closes: sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 3&quot; neúspešné</source>
        <translation> - SMS on input 3 closes: not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 4&quot; úspešné</source>
        <translation> - SMS on input 4 closes: sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 4&quot; neúspešné</source>
        <translation> - SMS on input 4 closes: not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 5&quot; úspešné</source>
        <translation> - SMS on input 5 closes: sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Zopnutý vstup 5&quot; neúspešné</source>
        <translation> - SMS on input 5 closes: not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 1&quot; úspešné</source>
        <translation> - SMS on input 1 opens: sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 1&quot; neúspešné</source>
        <translation> - SMS on input 1 opens: not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 2&quot; úspešné</source>
        <translation> - SMS on input 2 opens: sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 2&quot; neúspešné</source>
        <translation> - SMS on input 2 opens: not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 3&quot; úspešné</source>
        <translation> - SMS on input 3 opens: sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 3&quot; neúspešné</source>
        <translation> - SMS on input 3 opens: not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 4&quot; úspešné</source>
        <translation> - SMS on input 4 opens: sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 4&quot; neúspešné</source>
        <translation> - SMS on input 4 opens: not sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 5&quot; úspešné</source>
        <translation> - SMS on input 5 opens: sent</translation>
    </message>
    <message>
        <source> - Odoslanie SMS &quot;Rozopnutý vstup 5&quot; neúspešné</source>
        <translation> - SMS on input 5 opens: not sent</translation>
    </message>
    <message>
        <source> - Výstup 1 zapnutý prezvonením</source>
        <translation> - Output 1 switched on by ringing</translation>
    </message>
    <message>
        <source> - Výstup 1 vypnutý prezvonením</source>
        <translation> - Output 1 switched off by ringing</translation>
    </message>
    <message>
        <source> - Výstup 2 zapnutý prezvonením</source>
        <translation> - Output 2 switched on by ringing</translation>
    </message>
    <message>
        <source> - Výstup 2 vypnutý prezvonením</source>
        <translation> - Output 2 switched off by ringing</translation>
    </message>
    <message>
        <source> - Výstup 1 zapnutý DTMF kódom</source>
        <translation> - Output 1 switched on by DTMF code</translation>
    </message>
    <message>
        <source> - Výstup 1 vypnutý DTMF kódom</source>
        <translation> - Output 1 switched off by DTMF code</translation>
    </message>
    <message>
        <source> - Výstup 2 zapnutý DTMF kódom</source>
        <translation> - Output 2 switched on by DTMF code</translation>
    </message>
    <message>
        <source> - Výstup 2 vypnutý DTMF kódom</source>
        <translation> - Output 2 switched off by DTMF code</translation>
    </message>
    <message>
        <source> - Výstup 1 zapnutý SMS kódom</source>
        <translation> - Output 1 switched on by SMS</translation>
    </message>
    <message>
        <source> - Výstup 1 vypnutý SMS kódom</source>
        <translation> - Output 1 switched off by SMS</translation>
    </message>
    <message>
        <source> - Výstup 2 zapnutý SMS kódom</source>
        <translation> - Output 2 switched on by SMS</translation>
    </message>
    <message>
        <source> - Výstup 2 vypnutý SMS kódom</source>
        <translation> - Output 2 switched off by SMS</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS na vyžiadanie úspešné</source>
        <translation> - Requested status SMS sent</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS na vyžiadanie neúspešné</source>
        <translation> - Requested status SMS not sent</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS automaticky úspešné</source>
        <translation> - Scheduled status SMS sent</translation>
    </message>
    <message>
        <source> - Odoslanie stavovej SMS automaticky neúspešné</source>
        <translation> - Scheduled status SMS not sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Nízke napájacie napätie&quot; úspešné</source>
        <translation> - Low supply voltage warning SMS sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Nízke napájacie napätie&quot; neúspešné</source>
        <translation> - Low supply voltage warning SMS not sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Vysoké napájacie napätie&quot; úspešné</source>
        <translation> - High supply voltage warning SMS sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Vysoké napájacie napätie&quot; neúspešné</source>
        <translation> - High supply voltage warning SMS not sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Zachytené rušenie&quot; úspešné</source>
        <translation> - Jamming warning SMS sent</translation>
    </message>
    <message>
        <source> - Odoslanie výstražnej SMS &quot;Zachytené rušenie&quot; neúspešné</source>
        <translation> - Jamming warning SMS not sent</translation>
    </message>
    <message>
        <source> - Zachytené rušenie</source>
        <translation> - GSM/LTE jamming detected</translation>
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
        <translation> - Programming mode entered</translation>
    </message>
    <message>
        <source> - Zmena tel. čísel cez SMS</source>
        <translation> - Phone numbers changed by SMS</translation>
    </message>
    <message>
        <source> - Zmena tel. čísel cez SMS neúspešná - nesprávny formát čísla</source>
        <translation> - Phone numbers not changed by SMS: wrong number format</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>Tel. čísla pre hlásenie udalostí a ovládanie výstupov</source>
        <translation>Phone numbers for event reports and output control</translation>
    </message>
    <message>
        <source>Volať pri zopnutí %1.vstupu na zem.</source>
        <translation>Call when input %1 closes to ground.</translation>
    </message>
    <message>
        <source>Volať pri rozopnutí %1.vstupu na zem.</source>
        <translation>Call when input %1 opens from ground.</translation>
    </message>
    <message>
        <source>Zasielať SMS pri zopnutí %1.vstupu na zem.</source>
        <translation>Send an SMS when input %1 closes to ground.</translation>
    </message>
    <message>
        <source>Zasielať SMS pri rozopnutí %1.vstupu na zem.</source>
        <translation>Send an SMS when input %1 opens from ground.</translation>
    </message>
    <message>
        <source>Ovládať výstup %1 zaslaním SMS.</source>
        <translation>Control output %1 by sending an SMS.</translation>
    </message>
    <message>
        <source>Ovládať výstup %1 prezvonením.</source>
        <translation>Control output %1 by ringing.</translation>
    </message>
    <message>
        <source>Ovládať výstup %1 zadaním DTMF kódu.</source>
        <translation>Control output %1 by entering a DTMF code.</translation>
    </message>
    <message>
        <source>Zasielať stavové SMS, programovať tel. čísla.</source>
        <translation>Receives status SMS and may program the phone numbers.</translation>
    </message>
    <message>
        <source>Text SMS odoslaný pri zopnutí vstupu %1. na zem</source>
        <translation>SMS text sent when input %1 closes to ground</translation>
    </message>
    <message>
        <source>Text SMS odoslaný pri rozopnutí vstupu %1. na zem</source>
        <translation>SMS text sent when input %1 opens from ground</translation>
    </message>
    <message>
        <source>Text SMS pre zapnutie %1.výstupu</source>
        <translation>SMS text to switch output %1 on</translation>
    </message>
    <message>
        <source>Text SMS pre vypnutie %1.výstupu</source>
        <translation>SMS text to switch output %1 off</translation>
    </message>
    <message>
        <source>DTMF kód pre zapnutie %1.výstupu</source>
        <translation>DTMF code to switch output %1 on</translation>
    </message>
    <message>
        <source>DTMF kód pre vypnutie %1.výstupu</source>
        <translation>DTMF code to switch output %1 off</translation>
    </message>
    <message>
        <source>Min. doba zopnutia/rozopnutia vstupu %1.</source>
        <translation>Minimum time input %1 must stay closed or open.</translation>
    </message>
    <message>
        <source>Doba zopnutia výstupu %1. Hodnota 0 = trvalé zopnutie</source>
        <translation>Time output %1 stays on. 0 = on until switched off</translation>
    </message>
    <message>
        <source>Deň v mesiaci, kedy bude automaticky odoslaná stavová SMS</source>
        <translation>Day of the month on which the status SMS is sent automatically</translation>
    </message>
    <message>
        <source>Čas, kedy bude automaticky odoslaná stavová SMS</source>
        <translation>Hour at which the status SMS is sent automatically</translation>
    </message>
    <message>
        <source>Číslo %1</source>
        <translation>Number %1</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Nepripojený TRQ 61-7N</source>
        <translation>TRQ61-7N not connected</translation>
    </message>
    <message>
        <source>Čakám na TRQ61-7N...</source>
        <translation>Waiting for the TRQ61-7N...</translation>
    </message>
    <message>
        <source>Pripájam sa k TRQ61-7N - zadajte heslo</source>
        <translation>Connecting to the TRQ61-7N: enter the password</translation>
    </message>
    <message>
        <source>Komunikujem s TRQ61-7N</source>
        <translation>Connected to the TRQ61-7N</translation>
    </message>
    <message>
        <source>Nepripojený TRQ61-7N</source>
        <translation>TRQ61-7N not connected</translation>
    </message>
    <message>
        <source>TRQ61-7N neodpovedá.</source>
        <translation>The TRQ61-7N does not answer.</translation>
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
        <translation>Read from device</translation>
    </message>
    <message>
        <source>Odoslať</source>
        <translation>Write to device</translation>
    </message>
    <message>
        <source>Jazyk</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Uložiť prehľad konfigurácie</source>
        <translation>Save configuration report</translation>
    </message>
    <message>
        <source>%1, zvislý posuvník</source>
        <translation>%1, vertical scroll bar</translation>
    </message>
    <message>
        <source>%1, vodorovný posuvník</source>
        <translation>%1, horizontal scroll bar</translation>
    </message>
    <message>
        <source>Pripojiť</source>
        <translation>Connect</translation>
    </message>
</context>
<context>
    <name>PasswordDialog</name>
    <message>
        <source>Zadajte heslo</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>Prihlásenie k TRQ61-7N</source>
        <translation>Log in to the TRQ61-7N</translation>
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
        <translation>Language of the device&apos;s SMS reports: %1</translation>
    </message>
    <message>
        <source>Priebeh prenosu</source>
        <translation>Transfer progress</translation>
    </message>
    <message>
        <source>Načítané bloky: %1</source>
        <translation>Blocks read: %1</translation>
    </message>
    <message>
        <source>Odoslané bloky: %1</source>
        <translation>Blocks sent: %1</translation>
    </message>
</context>
<context>
    <name>Report</name>
    <message>
        <source>Volanie pri zopnutí vstupu %1</source>
        <translation>Call when input %1 closes</translation>
    </message>
    <message>
        <source>Volanie pri rozopnutí vstupu %1</source>
        <translation>Call when input %1 opens</translation>
    </message>
    <message>
        <source>SMS pri zopnutí vstupu %1</source>
        <translation>SMS when input %1 closes</translation>
    </message>
    <message>
        <source>SMS pri rozopnutí vstupu %1</source>
        <translation>SMS when input %1 opens</translation>
    </message>
    <message>
        <source>Ovládanie výstupu %1 SMS kódom</source>
        <translation>Switches output %1 by SMS code</translation>
    </message>
    <message>
        <source>Ovládanie výstupu %1 prezvonením</source>
        <translation>Switches output %1 by ringing</translation>
    </message>
    <message>
        <source>Ovládanie výstupu %1 DTMF kódom</source>
        <translation>Switches output %1 by DTMF code</translation>
    </message>
    <message>
        <source>Vstup %1, zopnutie</source>
        <translation>Input %1 closes</translation>
    </message>
    <message>
        <source>Vstup %1, rozopnutie</source>
        <translation>Input %1 opens</translation>
    </message>
    <message>
        <source>Výstup %1, zapnutie</source>
        <translation>Output %1 on</translation>
    </message>
    <message>
        <source>Výstup %1, vypnutie</source>
        <translation>Output %1 off</translation>
    </message>
    <message>
        <source>(prázdny)</source>
        <translation>(empty)</translation>
    </message>
    <message>
        <source>Stavové SMS a programovanie čísel cez SMS</source>
        <translation>Status SMS, and programs the numbers by SMS</translation>
    </message>
    <message>
        <source>Vytvorené</source>
        <translation>Made</translation>
    </message>
    <message>
        <source>Zariadenie</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>Sériové číslo</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Načítané zo zariadenia</source>
        <translation>Read from the device</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Prístupové heslo</source>
        <translation>Access password</translation>
    </message>
    <message>
        <source>Prístupové heslo v tomto dokumente nie je.</source>
        <translation>The access password is not in this document.</translation>
    </message>
    <message>
        <source>Číslo %1: %2</source>
        <translation>Number %1: %2</translation>
    </message>
    <message>
        <source>Žiadne oprávnenia</source>
        <translation>No permissions</translation>
    </message>
    <message>
        <source>Žiadne číslo nie je nastavené.</source>
        <translation>No number is set.</translation>
    </message>
    <message>
        <source>Telefónne čísla (nastavené: %1 zo %2)</source>
        <translation>Telephone numbers (%1 of %2 set)</translation>
    </message>
    <message>
        <source>Texty SMS</source>
        <translation>SMS texts</translation>
    </message>
    <message>
        <source>Texty sú uvedené tak, ako ich zariadenie uloží; riadiace znaky ako \r, \n, \t alebo \xNN a spätná lomka ako \\.</source>
        <translation>The texts are given as the device stores them; control characters as \r, \n, \t or \xNN, and the backslash as \\.</translation>
    </message>
    <message>
        <source>SMS pri zmene vstupov</source>
        <translation>SMS when an input changes</translation>
    </message>
    <message>
        <source>SMS kódy výstupov</source>
        <translation>SMS codes of the outputs</translation>
    </message>
    <message>
        <source>Kódy DTMF</source>
        <translation>DTMF codes</translation>
    </message>
    <message>
        <source>Vstup %1</source>
        <translation>Input %1</translation>
    </message>
    <message>
        <source>minimálne trvanie %1 s</source>
        <translation>lasts at least %1 s</translation>
    </message>
    <message>
        <source>Výstup %1</source>
        <translation>Output %1</translation>
    </message>
    <message>
        <source>zostane zapnutý (0 s)</source>
        <translation>stays on (0 s)</translation>
    </message>
    <message>
        <source>zapnutý na %1 s</source>
        <translation>on for %1 s</translation>
    </message>
    <message>
        <source>Deň v mesiaci</source>
        <translation>Day of the month</translation>
    </message>
    <message>
        <source>Hodina</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Časovače</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>Automatická stavová SMS</source>
        <translation>Automatic status SMS</translation>
    </message>
    <message>
        <source>Konfigurácia TRQ61-7N</source>
        <translation>TRQ61-7N configuration</translation>
    </message>
    <message>
        <source>Každý text stojí vo svojom rámčeku; znak ↵ končí riadok.</source>
        <translation>Each text stands in a frame of its own; ↵ ends a line.</translation>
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
<context>
    <name>StatusFrame</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>NO SIM</source>
        <translation>NO SIM</translation>
    </message>
    <message>
        <source>NO LTE SIM</source>
        <translation>NO LTE SIM</translation>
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
        <translation>System date and time: %1</translation>
    </message>
    <message>
        <source>Napájanie: %1%2</source>
        <translation>Supply: %1%2</translation>
    </message>
    <message>
        <source>Signál: %1 z %2</source>
        <translation>Signal: %1 of %2</translation>
    </message>
    <message>
        <source>Vstup %1: %2</source>
        <translation>Input %1: %2</translation>
    </message>
    <message>
        <source>Zopnutý</source>
        <translation>Closed</translation>
    </message>
    <message>
        <source>Rozopnutý</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Výstup %1: %2</source>
        <translation>Output %1: %2</translation>
    </message>
    <message>
        <source>Zapnutý</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Vypnutý</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>stúpa</source>
        <translation>rising</translation>
    </message>
    <message>
        <source>klesá</source>
        <translation>falling</translation>
    </message>
    <message>
        <source>stály</source>
        <translation>steady</translation>
    </message>
    <message>
        <source>Signál doteraz: najmenej %1, najviac %2, priemer %3 z %4; %5 (%6)</source>
        <translation>Signal so far: lowest %1, highest %2, mean %3 of %4; %5 (%6)</translation>
    </message>
</context>
<context>
    <name>ToolkitErrors</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Cannot create file %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is a symbolic link of another user in a shared folder.</source>
        <translation>Cannot create file %1: it is a symbolic link of another user in a shared folder.</translation>
    </message>
</context>
</TS>
