<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ApertureScreen</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Doors and windows</source>
        <translation>Türen und Fenster</translation>
    </message>
    <message>
        <source>Door</source>
        <translation>Tür</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>MeasureScreen</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Geschlossen</translation>
    </message>
    <message>
        <source>Close room</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Openings</source>
        <translation>Öffnungen</translation>
    </message>
    <message>
        <source>Snapping</source>
        <translation>Einrasten</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Snap to right angles</source>
        <translation>An rechten Winkeln einrasten</translation>
    </message>
    <message>
        <source>Snap to walls and edges</source>
        <translation>An Wänden und Kanten einrasten</translation>
    </message>
    <message>
        <source>All corners, doors and windows will be removed.</source>
        <translation>Alle Ecken, Türen und Fenster werden entfernt.</translation>
    </message>
    <message>
        <source>Clear the room?</source>
        <translation>Aufmaß leeren?</translation>
    </message>
</context>
<context>
    <name>OutOfViewArrow</name>
    <message>
        <source>Aim at the floor</source>
        <translation>Auf den Boden zielen</translation>
    </message>
</context>
<context>
    <name>RoomShareScreen</name>
    <message>
        <source>Share the room</source>
        <translation>Raum teilen</translation>
    </message>
    <message>
        <source>Enter this pin on the online platform to plan with your room.</source>
        <translation>Geben Sie diese PIN auf der Online-Plattform ein, um mit Ihrem Raum zu planen.</translation>
    </message>
    <message>
        <source>Your room is still here. Close this and share it again.</source>
        <translation>Ihr Raum bleibt erhalten. Schließen Sie dieses Fenster und teilen Sie ihn erneut.</translation>
    </message>
    <message>
        <source>Uploading your room</source>
        <translation>Ihr Raum wird hochgeladen</translation>
    </message>
    <message>
        <source>Copy pin</source>
        <translation>PIN kopieren</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Kopiert</translation>
    </message>
    <message>
        <source>The upload failed. Check your connection and try again.</source>
        <translation>Das Hochladen ist fehlgeschlagen. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Terms</name>
    <message>
        <source>Move the phone slowly until the floor is found.</source>
        <translation>Telefon langsam bewegen, bis der Boden erkannt ist.</translation>
    </message>
    <message>
        <source>Aim at a corner of the floor and tap the screen.</source>
        <translation>Zielen Sie auf eine Ecke des Bodens und tippen Sie auf den Bildschirm.</translation>
    </message>
    <message>
        <source>Tap each corner, and end at the first one.</source>
        <translation>Tippen Sie jede Ecke an, zuletzt wieder die erste.</translation>
    </message>
    <message>
        <source>Tap a wall&apos;s line on the floor, or an opening, to select it.</source>
        <translation>Tippen Sie auf eine Wandlinie am Boden oder auf eine Öffnung, um sie auszuwählen.</translation>
    </message>
    <message>
        <source>Add a door or a window to this wall.</source>
        <translation>Fügen Sie dieser Wand eine Tür oder ein Fenster hinzu.</translation>
    </message>
    <message>
        <source>Aim at the window&apos;s lower edge and tap.</source>
        <translation>Zielen Sie auf die Unterkante des Fensters und tippen Sie.</translation>
    </message>
    <message>
        <source>Aim at one side of the opening and tap, then at the other.</source>
        <translation>Zielen Sie auf eine Seite der Öffnung und tippen Sie, dann auf die andere.</translation>
    </message>
    <message>
        <source>Aim at the upper edge and tap.</source>
        <translation>Zielen Sie auf die Oberkante und tippen Sie.</translation>
    </message>
</context>
</TS>
