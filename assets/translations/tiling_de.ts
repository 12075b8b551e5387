<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ReticleBadge</name>
    <message>
        <source>Tap to remove</source>
        <translation>Zum Entfernen tippen</translation>
    </message>
    <message>
        <source>Tap to turn</source>
        <translation>Zum Drehen tippen</translation>
    </message>
</context>
<context>
    <name>SessionUpdateIndicator</name>
    <message>
        <source>Updating from your computer</source>
        <translation>Wird vom Computer übernommen</translation>
    </message>
</context>
<context>
    <name>Terms</name>
    <message>
        <source>Aim at the floor and tap out the area to tile.</source>
        <translation>Zielen Sie auf den Boden und tippen Sie die Ecken der Fläche an.</translation>
    </message>
    <message>
        <source>Pick a tile from the catalogue, or scan its code.</source>
        <translation>Wählen Sie eine Fliese im Katalog oder scannen Sie ihren Code.</translation>
    </message>
    <message>
        <source>Aim at the floor and tap to place the corner.</source>
        <translation>Zielen Sie auf den Boden und tippen Sie, um die Raumecke zu platzieren.</translation>
    </message>
    <message>
        <source>Tap the floor or a wall, then pick a tile for it.</source>
        <translation>Tippen Sie auf den Boden oder eine Wand und wählen Sie dann eine Fliese.</translation>
    </message>
</context>
<context>
    <name>TileLoadingScreen</name>
    <message>
        <source>Loading the tile</source>
        <translation>Fliese wird geladen</translation>
    </message>
    <message>
        <source>The tile could not be loaded. Check your connection and try again.</source>
        <translation>Die Fliese konnte nicht geladen werden. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>TileRotationScreen</name>
    <message>
        <source>Turn the tiles</source>
        <translation>Fliesen drehen</translation>
    </message>
</context>
<context>
    <name>TileScanScreen</name>
    <message>
        <source>Point the camera at a tile&apos;s QR code</source>
        <translation>Richten Sie die Kamera auf den QR-Code einer Fliese</translation>
    </message>
</context>
<context>
    <name>TilingScreen</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Versetzen</translation>
    </message>
    <message>
        <source>Floor</source>
        <translation>Boden</translation>
    </message>
    <message>
        <source>Corner</source>
        <translation>Raumecke</translation>
    </message>
</context>
</TS>
