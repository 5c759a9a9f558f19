<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>LanguageName</name>
    <message>
        <source>English</source>
        <translation>العربية</translation>
    </message>
</context>
<context>
    <name>Fixture</name>
    <message>
        <source>Left click</source>
        <translation>نقرة يسرى</translation>
    </message>
</context>
</TS>
