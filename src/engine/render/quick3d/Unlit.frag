// options: x = 1 with a colour map; y = where the feathering ends, or 0 for none.
// realWorld: as in Lit.frag.

VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec3 texCoords;
VARYING vec3 onScreen;

void MAIN()
{
    // The map's colours are premultiplied. Reading it a little sharper keeps small type crisp.
    vec4 color = vec4(tint.rgb * tint.a, tint.a);
    if (options.x > 0.0)
        color *= texture(colorMap, texCoords.xy, -0.6);
    if (options.y > 0.0)
        color *= 1.0 - smoothstep(1.0, options.y, texCoords.z);

    if (realWorld.x > 0.0 && depthPull.y == 0.0) {
        float behind = onScreen.z - textureLod(realDepthMap, onScreen.xy / onScreen.z, 0.0).r * realWorld.x;
        float tolerance = realWorld.y + realWorld.z * onScreen.z + realWorld.w * fwidth(onScreen.z);
        color *= 1.0 - smoothstep(tolerance, 1.5 * tolerance, behind);
    }
    FRAGCOLOR = color;
}
