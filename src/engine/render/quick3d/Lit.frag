// Of the material:
//   tint           linear colour and alpha
//   finish         metalness, glossiness, strength of the normal map, depth of the height map (0 without the map)
//   specularColor  linear; w = 1 in the specular form
//   emission       linear; w = 1 with a map
//   maps           x = 1 with a colour map; y = 1 with a gloss map, 2 with a roughness map; zw = the colour map's size
//   options        x = 1 when blended, 2 for a shadow receiver; y = alpha cut-off; z = 1 to receive shadows;
//                  w = 1 when the colour map is linear
// Of the frame:
//   lampVectors    a column a lamp: its position and range, or the way it shines and 0
//   lampColors     a column a lamp: linear radiance; w = 1 when its type's shadow map is its own
//   ambient...     the nine spherical-harmonics coefficients, as columns
//   effects        the number of lamps, 1 with ambient occlusion, the most reads of the colour map
//   shadowing      the shadow distance, the texel sizes of the directional and of the point light's map
//   probeBox       half the box that reflections lie on; w = 1 to use it
//   probeLook      brightness, the extra brightness of white, the panorama's mip level that is a matt reflection
//   realWorld      world units to a metre (0 without a depth map), then how far behind the real world a thing still
//                  shows: a constant, a part of its distance, and a number of pixels up its slope

VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec3 texCoords;
VARYING vec3 onScreen;

const float Pi = 3.14159265;
const float FaceCoverage = 0.9;

// Close to the gamma curve, and much quicker than pow.
vec3 decodeColor(vec3 encoded)
{
    return encoded * encoded * (0.75 + 0.25 * encoded);
}

vec3 encodeColor(vec3 light)
{
    // A shoulder, so that white ceramic keeps its shape in bright light.
    vec3 over = max(light - 0.6, 0.0);
    vec3 root = sqrt(min(light, 0.6) + 0.42 * over / (over + 0.36));
    return min(root / sqrt(0.75 + 0.25 * root * (1.1 - 0.1 * root)), 1.0);
}

// Several sharper reads along the pixel's footprint keep joints crisp at a grazing angle.
vec4 readColor(vec2 uv, vec2 across, vec2 down)
{
    float wide = length(across * maps.zw);
    float tall = length(down * maps.zw);
    float longer = max(max(wide, tall), 0.001);
    float reads = clamp(ceil(longer / max(min(wide, tall), 1.0) - 0.3), 1.0, effects.z);
    float level = log2(max(longer / reads, min(wide, tall)));
    vec2 stride = (wide > tall ? across : down) / reads;
    vec4 sum = vec4(0.0);
    for (float i = 0.5; i < reads; i += 1.0)
        sum += textureLod(colorMap, uv + stride * (i - 0.5 * reads), level);
    return sum / reads;
}

float litPart(vec2 moments, float depth)
{
    float behind = max(min(depth, 1.0) - moments.x, 0.0);
    float variance = max(moments.y - moments.x * moments.x, 0.00002);
    // The low end is cut off: it is light that bleeds through where casters overlap.
    return clamp(variance / (variance + behind * behind) * 1.1 - 0.1, 0.0, 1.0);
}

float sunLit(vec3 normal)
{
    vec3 place = (sunSpace * vec4(worldPosition + normal * shadowing.y * 1.5, 1.0)).xyz;
    return litPart(textureLod(sunShadowMap, place.xy, 0.0).xy, place.z);
}

float pointLit(vec3 normal, vec4 lamp)
{
    vec3 ray = worldPosition - lamp.xyz;
    ray += normal * length(ray) * shadowing.z * 1.5;
    vec3 reach = abs(ray);
    vec4 face = reach.x >= max(reach.y, reach.z) ? vec4(ray.yzx, 0.0)
              : reach.y >= reach.z ? vec4(ray.zxy, 1.0) : vec4(ray, 2.0);
    vec2 place = face.xy / abs(face.z) * FaceCoverage * 0.5 + 0.5 + vec2(face.w, face.z >= 0.0 ? 0.0 : 1.0);
    return litPart(textureLod(pointShadowMap, place / vec2(3.0, 2.0), 0.0).xy, abs(face.z) / lamp.w);
}

vec3 ambientLight(vec3 n)
{
    vec4 sum = ambientFirst * vec4(1.0, n.y, n.z, n.x)
             + ambientSecond * vec4(n.x * n.y, n.y * n.z, 3.0 * n.z * n.z - 1.0, n.x * n.z)
             + ambientLast * (n.x * n.x - n.y * n.y);
    return max(sum.rgb, 0.0);
}

vec3 surroundings(vec3 direction, float roughness)
{
    vec3 ray = (probeSpace * vec4(direction, 0.0)).xyz;
    if (probeBox.w > 0.0) {
        vec3 from = clamp((probeSpace * vec4(worldPosition, 1.0)).xyz, -probeBox.xyz, probeBox.xyz);
        vec3 exits = (probeBox.xyz - from * sign(ray)) / max(abs(ray), 0.00001);
        ray = normalize(from + ray * min(exits.x, min(exits.y, exits.z)));
    }
    vec2 place = vec2(atan(ray.x, ray.z) / (2.0 * Pi), asin(clamp(ray.y, -1.0, 1.0)) / Pi) + 0.5;
    // Where the reflection sweeps quickly across the screen, a sharp one would sparkle.
    float spread = max(2.0 * roughness * roughness, 1.2 * length(fwidth(ray)));
    vec3 seen = decodeColor(textureLod(panorama, place, probeLook.z + log2(clamp(spread, 0.001, 1.0))).rgb);
    float lamp = smoothstep(0.8, 1.0, max(seen.r, max(seen.g, seen.b)));
    return seen * probeLook.x * (1.0 + probeLook.y * lamp);
}

void MAIN()
{
    vec3 toEye = CAMERA_POSITION * vec3(1.0, 1.0, -1.0) - worldPosition;
    float eyeDistance = length(toEye);
    toEye /= eyeDistance;
    vec3 across = dFdx(worldPosition);
    vec3 down = dFdy(worldPosition);
    vec3 face = cross(across, down);
    vec3 plain = normalize(worldNormal);
    if (dot(face, plain) * dot(face, toEye) < 0.0)
        plain = -plain;

    vec2 screenPlace = onScreen.xy / onScreen.z;
    float shown = 1.0;
    if (realWorld.x > 0.0) {
        float behind = onScreen.z - textureLod(realDepthMap, screenPlace, 0.0).r * realWorld.x;
        float tolerance = realWorld.y + realWorld.z * onScreen.z + realWorld.w * fwidth(onScreen.z);
        shown = 1.0 - smoothstep(tolerance, 1.5 * tolerance, behind);
    }
    float open = 1.0;
    if (effects.y > 0.0 && options.x != 1.0)
        open = 1.0 - 0.8 * textureLod(occlusionMap, screenPlace, 0.0).r;
    float shadowStrength = options.z * (1.0 - smoothstep(shadowing.x, 1.5 * shadowing.x, eyeDistance));

    // The directions of growing u and v, from how they change across the screen.
    vec2 uv = texCoords.xy;
    vec2 uvAcross = dFdx(uv);
    vec2 uvDown = dFdy(uv);
    vec3 normal = plain;
    if (finish.z != 0.0 || finish.w != 0.0) {
        vec3 first = cross(down, plain);
        vec3 second = cross(plain, across);
        float side = dot(face, plain) < 0.0 ? -1.0 : 1.0;
        vec3 tangent = first * uvAcross.x + second * uvDown.x;
        vec3 bitangent = first * uvAcross.y + second * uvDown.y;
        tangent *= side * inversesqrt(max(dot(tangent, tangent), 1e-30));
        bitangent *= side * inversesqrt(max(dot(bitangent, bitangent), 1e-30));
        if (finish.w != 0.0) {
            vec2 slant = vec2(dot(toEye, tangent), dot(toEye, bitangent)) / (abs(dot(toEye, plain)) + 0.42);
            uv += slant * finish.w * (texture(heightMap, uv).g - 0.5);
        }
        if (finish.z != 0.0) {
            vec3 bump = texture(normalMap, uv).xyz * 2.0 - 1.0;
            normal = normalize((tangent * bump.x + bitangent * bump.y) * finish.z + plain * max(bump.z, 0.05));
        }
    }

    vec4 base = tint;
    if (maps.x > 0.0) {
        vec4 texel = readColor(uv, uvAcross, uvDown);
        base *= vec4(options.w > 0.0 ? texel.rgb : decodeColor(texel.rgb), texel.a);
    }
    if (base.a < options.y)
        discard;

    float metal = finish.x;
    float roughness = 1.0 - finish.y;
    if (maps.y > 0.0) {
        vec4 texel = texture(glossMap, uv);
        metal = maps.y > 1.0 ? metal * texel.b : texel.r;
        roughness = maps.y > 1.0 ? roughness * texel.g : 1.0 - finish.y * texel.a;
    }
    vec3 headOn = specularColor.w > 0.0 ? specularColor.rgb : mix(vec3(0.04), base.rgb, metal);
    float mirrored = specularColor.w > 0.0 ? max(headOn.r, max(headOn.g, headOn.b)) : 0.04 + 0.96 * metal;

    // GGX, with the visibility and Fresnel terms folded into one.
    float width = max(roughness * roughness, 0.012);
    vec3 diffuse = ambientLight(normal) * open;
    vec3 glint = vec3(0.0);
    float leastLit = 1.0;
    for (int i = 0; i < int(effects.x); ++i) {
        vec4 lamp = lampVectors[i];
        vec4 radiance = lampColors[i];
        vec3 toLamp = -lamp.xyz;
        float lit = 1.0;
        if (lamp.w > 0.0) {
            toLamp = lamp.xyz - worldPosition;
            float reach = min(dot(toLamp, toLamp) / (lamp.w * lamp.w), 1.0);
            radiance.rgb *= (1.0 - reach) * (1.0 - reach) / (1.0 + 3.0 * reach);
            toLamp = normalize(toLamp);
            if (radiance.w > 0.0)
                lit = pointLit(plain, lamp);
        } else if (radiance.w > 0.0) {
            lit = sunLit(plain);
        }
        lit = mix(1.0, lit, shadowStrength);
        leastLit = min(leastLit, lit);

        vec3 arriving = radiance.rgb * lit * max(dot(normal, toLamp), 0.0);
        vec3 halfway = normalize(toLamp + toEye);
        float aligned = max(dot(normal, halfway), 0.0);
        float peak = aligned * aligned * (width * width - 1.0) + 1.00001;
        float turn = dot(toLamp, halfway);
        diffuse += arriving * (0.5 + 0.5 * open);
        glint += arriving * min(width * width / (peak * peak * max(turn * turn, 0.1) * (4.0 * width + 2.0)), 60.0);
    }

    if (options.x == 2.0) {
        float light = mix(1.0, leastLit, tint.a) * mix(1.0, open, min(2.0 * tint.a, 1.0));
        FRAGCOLOR = vec4(0.0, 0.0, 0.0, (1.0 - light) * shown);
    } else {
        float grazing = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
        grazing *= grazing * grazing * grazing;
        vec3 fresnel = mix(headOn, vec3(min(1.0 - roughness + mirrored, 1.0)), grazing) / (1.0 + width * width);
        vec3 ray = reflect(-toEye, normal);
        vec3 around = mix(surroundings(ray, roughness), ambientLight(ray), smoothstep(0.45, 0.9, roughness));
        vec3 added = around * fresnel * open + glint * headOn;
        added += emission.w > 0.0 ? emission.rgb * decodeColor(texture(emissionMap, uv).rgb) : emission.rgb;
        vec3 body = base.rgb * (1.0 - mirrored) * diffuse;

        // Glass lets less through where it mirrors more.
        float alpha = options.x == 1.0 ? clamp(base.a, 0.0, 1.0) : 1.0;
        float cover = max(alpha + (1.0 - alpha) * min(max(fresnel.g, added.g), 1.0), 0.001);
        FRAGCOLOR = vec4(encodeColor((body * alpha + added) / cover), 1.0) * cover * shown;
    }
}
