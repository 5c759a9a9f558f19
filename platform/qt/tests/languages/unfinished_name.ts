<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <translation type="unfinished">Nederlands</translation>
    </message>
</context>
<context>
    <name>Fixture</name>
    <message>
        <source>Left click</source>
        <translation>Linkerklik</translation>
    </message>
</context>
</TS>
