package com.kavrel.merovan.android;

class Context {
    boolean cameraAllowed;
}

/** As on a phone, the activity is of a subclass of what the plugin takes. */
class Activity extends Context {}

/** A plugin whose user allows the camera on the first visit to the settings. A second visit fails. */
public class NativePlugin {
    private Context context;

    public static NativePlugin instance() {
        return new NativePlugin();
    }

    public static NativePlugin nothing() {
        return null;
    }

    public void init(Context activity) {
        context = activity;
    }

    public void openSettings() {
        if (context.cameraAllowed) throw new IllegalStateException("The settings are open already.");
        context.cameraAllowed = true;
    }

    public boolean hasCameraPermission() {
        return context.cameraAllowed;
    }
}
