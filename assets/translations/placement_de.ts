<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>MoveModeControls</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>PlacementOptions</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Hide objects behind real things</source>
        <translation>Objekte hinter echten Dingen verbergen</translation>
    </message>
    <message>
        <source>Snap to walls</source>
        <translation>An Wänden einrasten</translation>
    </message>
    <message>
        <source>Align with walls</source>
        <translation>An Wänden ausrichten</translation>
    </message>
</context>
<context>
    <name>PlacementScreens</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Bewegen</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>You can place it again from the catalogue.</source>
        <translation>Sie können es aus dem Katalog erneut platzieren.</translation>
    </message>
    <message>
        <source>Delete this object?</source>
        <translation>Dieses Objekt löschen?</translation>
    </message>
    <message>
        <source>Turn the object</source>
        <translation>Objekt drehen</translation>
    </message>
    <message>
        <source>Loading the object</source>
        <translation>Objekt wird geladen</translation>
    </message>
    <message>
        <source>The object could not be loaded. Check your connection and try again.</source>
        <translation>Das Objekt konnte nicht geladen werden. Prüfen Sie die Verbindung und versuchen Sie es erneut.</translation>
    </message>
</context>
<context>
    <name>Terms</name>
    <message>
        <source>Aim at the floor and tap to set it down.</source>
        <translation>Zielen Sie auf den Boden und tippen Sie, um das Objekt abzusetzen.</translation>
    </message>
    <message>
        <source>Look around the floor, then choose an object from the catalogue.</source>
        <translation>Schwenken Sie über den Boden und wählen Sie dann ein Objekt aus dem Katalog.</translation>
    </message>
    <message>
        <source>Add objects from the catalogue. Tap one to move, turn or delete it.</source>
        <translation>Fügen Sie Objekte aus dem Katalog hinzu. Tippen Sie eines an, um es zu bearbeiten.</translation>
    </message>
    <message>
        <source>Drag the drum sideways.</source>
        <translation>Ziehen Sie die Walze zur Seite.</translation>
    </message>
</context>
</TS>
