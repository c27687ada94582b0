<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>one list file at a time, not %n</source>
        <translation>
            <numerusform>one list file at a time, not %n</numerusform>
            <numerusform>one list file at a time, not %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n different phrases; a card needs %2</source>
        <translation>
            <numerusform>%1: %n different phrase; a card needs %2</numerusform>
            <numerusform>%1: %n different phrases; a card needs %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 joined (%n players)</source>
        <translation>
            <numerusform>%1 joined (%n player)</numerusform>
            <numerusform>%1 joined (%n players)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Headcount</name>
    <message numerus="yes">
        <source>The list has %n different phrases; repeats, empty lines and &quot;Bite Me&quot; don&apos;t count.</source>
        <translation>
            <numerusform>The list has %n different phrase; repeats, empty lines and &quot;Bite Me&quot; don&apos;t count.</numerusform>
            <numerusform>The list has %n different phrases; repeats, empty lines and &quot;Bite Me&quot; don&apos;t count.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlayTogetherWindow</name>
    <message numerus="yes">
        <source>Play together: %n players</source>
        <translation>
            <numerusform>Play together: %n player</numerusform>
            <numerusform>Play together: %n players</numerusform>
        </translation>
    </message>
</context>
</TS>
