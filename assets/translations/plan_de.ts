<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>PlanLoadingScreen</name>
    <message>
        <source>Downloading the project</source>
        <translation>Projekt wird geladen</translation>
    </message>
    <message>
        <source>Building the room</source>
        <translation>Raum wird aufgebaut</translation>
    </message>
    <message>
        <source>The room is ready.</source>
        <translation>Der Raum ist bereit.</translation>
    </message>
    <message>
        <source>The project could not be loaded. Check your connection and try again.</source>
        <translation>Das Projekt konnte nicht geladen werden. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>PlanScanScreen</name>
    <message>
        <source>Point the camera at a project&apos;s QR code</source>
        <translation>Richten Sie die Kamera auf den QR-Code eines Projekts</translation>
    </message>
</context>
<context>
    <name>PlanScreen</name>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>On the plan</source>
        <translation>Auf dem Plan</translation>
    </message>
    <message>
        <source>Full scale</source>
        <translation>Originalgröße</translation>
    </message>
</context>
<context>
    <name>Terms</name>
    <message>
        <source>Choose a project, or scan the QR code on its plan.</source>
        <translation>Wählen Sie ein Projekt oder scannen Sie den QR-Code auf seinem Plan.</translation>
    </message>
    <message>
        <source>Point the camera at the printed plan. No print at hand? Switch to full scale.</source>
        <translation>Richten Sie die Kamera auf den gedruckten Plan. Kein Ausdruck zur Hand? Wechseln Sie zur Originalgröße.</translation>
    </message>
    <message>
        <source>Move the phone slowly over the floor around you.</source>
        <translation>Bewegen Sie das Telefon langsam über den Boden um Sie herum.</translation>
    </message>
    <message>
        <source>Stand where the middle of the room should be, and tap the screen.</source>
        <translation>Stellen Sie sich dorthin, wo die Raummitte sein soll, und tippen Sie auf den Bildschirm.</translation>
    </message>
    <message>
        <source>Look around. Another tap moves the room to where you stand.</source>
        <translation>Sehen Sie sich um. Ein weiteres Tippen holt den Raum an Ihren Standort.</translation>
    </message>
</context>
</TS>
