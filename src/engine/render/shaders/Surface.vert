// depthPull: x moves the depth that part of the way towards the eye, and y = 1 puts it in front of everything.

VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec3 texCoords;
// Where it is on the screen, 0 to 1 after division by z, which is the distance along the camera's axis.
VARYING vec3 onScreen;

void MAIN()
{
    // Back into the scene's left-handed axes.
    const vec3 flip = vec3(1.0, 1.0, -1.0);
    vec4 world = MODEL_MATRIX * vec4(VERTEX, 1.0);
    worldPosition = world.xyz * flip;
    worldNormal = normalize(NORMAL_MATRIX * NORMAL) * flip;
    texCoords = vec3(UV0 * uvTransform.xy + uvTransform.zw, UV1.x);

    vec4 clip = VIEWPROJECTION_MATRIX * vec4(mix(world.xyz, CAMERA_POSITION, depthPull.x), 1.0);
    onScreen = vec3((clip.xy * vec2(1.0, NDC_Y_UP) + clip.w) * 0.5, clip.w);
    // Scaled rather than set, so that the near plane still cuts in the same place.
    clip.z = mix(clip.z, clip.w * NEAR_CLIP_VALUE, depthPull.y * 0.999);
    POSITION = clip;
}
