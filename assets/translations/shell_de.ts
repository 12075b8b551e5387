<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BottomSheet</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>CameraOverlay</name>
    <message>
        <source>Scan the session code</source>
        <translation>Sitzungscode scannen</translation>
    </message>
    <message>
        <source>Scan a tile or project code</source>
        <translation>Fliesen- oder Projektcode scannen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Join the test session</source>
        <translation>Testsitzung beitreten</translation>
    </message>
    <message>
        <source>{APP} needs the camera to read codes. Allow access in the settings, then come back here.</source>
        <translation>{APP} braucht die Kamera, um Codes zu lesen. Erlauben Sie den Zugriff in den Einstellungen und kehren Sie dann hierher zurück.</translation>
    </message>
    <message>
        <source>Camera access is off</source>
        <translation>Kein Zugriff auf die Kamera</translation>
    </message>
    <message>
        <source>Allow camera access</source>
        <translation>Kamerazugriff erlauben</translation>
    </message>
</context>
<context>
    <name>ConfirmDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DebugMark</name>
    <message>
        <source>Debug</source>
        <translation>Debug</translation>
    </message>
</context>
<context>
    <name>EggScreen</name>
    <message>
        <source>Bath time</source>
        <translation>Badetag</translation>
    </message>
    <message>
        <source>Brommel</source>
        <translation>Brommel</translation>
    </message>
    <message>
        <source>Quimble</source>
        <translation>Quimble</translation>
    </message>
    <message>
        <source>You found Brommel and Quimble. Give them a tap!</source>
        <translation>Sie haben Brommel und Quimble gefunden. Tippen Sie die beiden an!</translation>
    </message>
</context>
<context>
    <name>HelpScreen</name>
    <message>
        <source>{APP} shows tiles, fittings and whole plans right in your room. Choose a topic to see how.</source>
        <translation>{APP} zeigt Fliesen, Sanitärobjekte und ganze Planungen direkt in Ihrem Raum. Wählen Sie ein Thema.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>We are glad to answer your questions</source>
        <translation>Wir beantworten gern Ihre Fragen</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <source>Design your bathroom in the browser</source>
        <translation>Gestalten Sie Ihr Bad im Browser</translation>
    </message>
    <message>
        <source>Plan online with Orlune</source>
        <translation>Online planen mit Orlune</translation>
    </message>
    <message>
        <source>Cover your floor with any tile</source>
        <translation>Den Boden mit jeder Fliese belegen</translation>
    </message>
    <message>
        <source>Try tiles</source>
        <translation>Fliesen testen</translation>
    </message>
    <message>
        <source>Point the phone at the floor and move it slowly until the ring appears. Good light and a floor with some pattern help.</source>
        <translation>Richten Sie das Telefon auf den Boden und bewegen Sie es langsam, bis der Ring erscheint. Gutes Licht und ein Boden mit etwas Struktur helfen dabei.</translation>
    </message>
    <message>
        <source>Find the floor</source>
        <translation>Boden finden</translation>
    </message>
    <message>
        <source>Aim at each corner of the area and tap. From the third point on it is tiled. Aim at a point and tap to remove it, or switch to the ready-made room corner.</source>
        <translation>Zielen Sie auf jede Ecke der Fläche und tippen Sie. Ab dem dritten Punkt wird sie gefliest. Ein Tipp auf einen Punkt entfernt ihn. Oder wechseln Sie zur fertigen Raumecke.</translation>
    </message>
    <message>
        <source>Tap out the area</source>
        <translation>Fläche abstecken</translation>
    </message>
    <message>
        <source>Pick them from the catalogue, scan the code on a sample, or follow your desktop session. Tap the tiled floor to turn the pattern.</source>
        <translation>Wählen Sie beides im Katalog, scannen Sie den Code eines Musters oder folgen Sie Ihrer Desktop-Sitzung. Tippen Sie auf die Fliesen, um das Muster zu drehen.</translation>
    </message>
    <message>
        <source>Choose tile and grout</source>
        <translation>Fliese und Fuge wählen</translation>
    </message>
    <message>
        <source>Furnish the room at true size</source>
        <translation>Den Raum maßstabsgetreu einrichten</translation>
    </message>
    <message>
        <source>Place objects</source>
        <translation>Objekte platzieren</translation>
    </message>
    <message>
        <source>Open the catalogue and choose a basin, a toilet or a bath. Search and filters narrow the list, and the heart keeps a favourite.</source>
        <translation>Öffnen Sie den Katalog und wählen Sie ein Waschbecken, ein WC oder eine Wanne. Suche und Filter grenzen die Liste ein, das Herz merkt einen Favoriten.</translation>
    </message>
    <message>
        <source>Pick an object</source>
        <translation>Objekt wählen</translation>
    </message>
    <message>
        <source>The object follows the middle of the screen across the floor. Tap to set it down. Wall-hung objects stay at their mounting height.</source>
        <translation>Das Objekt folgt der Bildschirmmitte über den Boden. Tippen Sie, um es abzustellen. Wandhängende Objekte bleiben auf ihrer Montagehöhe.</translation>
    </message>
    <message>
        <source>Set it down</source>
        <translation>Abstellen</translation>
    </message>
    <message>
        <source>Tap an object to select it, then move, turn or delete it. Add as many as you like, and walk around them.</source>
        <translation>Tippen Sie ein Objekt an, um es zu verschieben, zu drehen oder zu löschen. Fügen Sie beliebig viele hinzu und gehen Sie um sie herum.</translation>
    </message>
    <message>
        <source>Arrange the room</source>
        <translation>Raum einrichten</translation>
    </message>
    <message>
        <source>Step into your planned bathroom</source>
        <translation>Das geplante Bad betreten</translation>
    </message>
    <message>
        <source>View a plan</source>
        <translation>Planung ansehen</translation>
    </message>
    <message>
        <source>Scan the code on the printed plan from your planner, or pick a shared project from the catalogue.</source>
        <translation>Scannen Sie den Code auf dem gedruckten Plan aus Ihrer Badplanung oder wählen Sie ein geteiltes Projekt im Katalog.</translation>
    </message>
    <message>
        <source>Open your project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Lay the print flat and point the camera at it. The room rises from the paper, and walls that block your view step aside.</source>
        <translation>Legen Sie den Ausdruck flach hin und richten Sie die Kamera darauf. Der Raum wächst aus dem Papier, und Wände im Blickfeld werden ausgeblendet.</translation>
    </message>
    <message>
        <source>See it on the table</source>
        <translation>Auf dem Tisch ansehen</translation>
    </message>
    <message>
        <source>Switch to life size, let the camera find the floor, and tap where the room should stand. Mind your real surroundings as you walk.</source>
        <translation>Wechseln Sie zur Originalgröße, lassen Sie die Kamera den Boden finden und tippen Sie dorthin, wo der Raum stehen soll. Achten Sie beim Gehen auf Ihre Umgebung.</translation>
    </message>
    <message>
        <source>Walk through it</source>
        <translation>Hindurchgehen</translation>
    </message>
    <message>
        <source>Send your room to your planner</source>
        <translation>Den Raum an die Planung senden</translation>
    </message>
    <message>
        <source>Measure a room</source>
        <translation>Raum ausmessen</translation>
    </message>
    <message>
        <source>Aim at the floor in each corner and tap, going round the room. Close the room after the last corner. Undo takes a wall back.</source>
        <translation>Zielen Sie reihum in jeder Ecke auf den Boden und tippen Sie. Schließen Sie den Raum nach der letzten Ecke. Rückgängig nimmt eine Wand zurück.</translation>
    </message>
    <message>
        <source>Mark the corners</source>
        <translation>Ecken markieren</translation>
    </message>
    <message>
        <source>Select a wall and choose a door or a window. Then tap to set its position, width and height, one after the other.</source>
        <translation>Wählen Sie eine Wand und dann Tür oder Fenster. Legen Sie Position, Breite und Höhe nacheinander mit je einem Tipp fest.</translation>
    </message>
    <message>
        <source>Add doors and windows</source>
        <translation>Türen und Fenster ergänzen</translation>
    </message>
    <message>
        <source>Share the room to get a PIN. With it, your planner opens the measurements on the desktop.</source>
        <translation>Teilen Sie den Raum, um eine PIN zu erhalten. Damit lässt sich das Aufmaß in der Planung am Computer öffnen.</translation>
    </message>
    <message>
        <source>Share the PIN</source>
        <translation>PIN weitergeben</translation>
    </message>
    <message>
        <source>Topic</source>
        <translation>Thema</translation>
    </message>
</context>
<context>
    <name>HelpStepView</name>
    <message>
        <source>Step %1</source>
        <translation>Schritt %1</translation>
    </message>
</context>
<context>
    <name>HelpTopicPage</name>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>RollerDrum</name>
    <message>
        <source>Drag to turn</source>
        <translation>Zum Drehen ziehen</translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
</context>
<context>
    <name>SessionStatusSheet</name>
    <message>
        <source>Kavrel Connect</source>
        <translation>Kavrel Connect</translation>
    </message>
    <message>
        <source>Connected to your desktop</source>
        <translation>Mit dem Desktop verbunden</translation>
    </message>
    <message>
        <source>While you try tiles, the floor follows the tile and grout that you choose there.</source>
        <translation>Beim Testen von Fliesen übernimmt der Boden die dort gewählte Fliese und Fuge.</translation>
    </message>
    <message>
        <source>Plan online with Orlune</source>
        <translation>Online planen mit Orlune</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <source>New connection</source>
        <translation>Neu verbinden</translation>
    </message>
</context>
<context>
    <name>Spinner</name>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
</context>
<context>
    <name>Terms</name>
    <message>
        <source>Open Kavrel Connect on your computer to show the session code.</source>
        <translation>Öffnen Sie Kavrel Connect am Computer, um den Sitzungscode anzuzeigen.</translation>
    </message>
    <message>
        <source>The floor tile you choose there then appears in your room.</source>
        <translation>Die dort gewählte Bodenfliese erscheint dann in Ihrem Raum.</translation>
    </message>
</context>
<context>
    <name>TopBar</name>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>TopMenuBar</name>
    <message>
        <source>Desktop session</source>
        <translation>Desktop-Sitzung</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Verbunden</translation>
    </message>
    <message>
        <source>Scan a code</source>
        <translation>Code scannen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Not reachable</source>
        <translation>Nicht erreichbar</translation>
    </message>
</context>
<context>
    <name>WorkmodeScreen</name>
    <message>
        <source>See your bathroom before you build it</source>
        <translation>Ihr neues Bad sehen, bevor es entsteht</translation>
    </message>
    <message>
        <source>Lay tiles on your floor or in a room corner</source>
        <translation>Auf dem Boden oder in einer Raumecke verlegen</translation>
    </message>
    <message>
        <source>Try tiles</source>
        <translation>Fliesen testen</translation>
    </message>
    <message>
        <source>Basins, baths and toilets at their true size</source>
        <translation>Becken, Wannen und WCs in echter Größe</translation>
    </message>
    <message>
        <source>Place objects</source>
        <translation>Objekte platzieren</translation>
    </message>
    <message>
        <source>Your planned room, as a model or life-size</source>
        <translation>Ihr Raum als Modell oder in Originalgröße</translation>
    </message>
    <message>
        <source>View a plan</source>
        <translation>Planung ansehen</translation>
    </message>
    <message>
        <source>Capture walls, doors and windows</source>
        <translation>Wände, Türen und Fenster erfassen</translation>
    </message>
    <message>
        <source>Measure a room</source>
        <translation>Raum ausmessen</translation>
    </message>
    <message>
        <source>Browse tiles and collections online</source>
        <translation>Fliesen und Serien online entdecken</translation>
    </message>
    <message>
        <source>Find more on Tressola</source>
        <translation>Mehr bei Tressola</translation>
    </message>
</context>
</TS>
