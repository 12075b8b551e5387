// Takes the stairs out of edges: finds how far along its step a pixel is, and mixes in that much of its neighbour.
// Multisampling would double the cost of a frame on a software renderer.

// Dark, bright and clear all differ.
float shadeAt(vec2 place)
{
    vec4 color = textureLod(INPUT, place, 0.0);
    return color.g + 0.6 * color.a;
}

// How many pixels the edge goes on in that direction, and how its shade differs where it ends.
vec2 endOf(vec2 start, vec2 along, float shade, float threshold)
{
    vec4 reach = vec4(1.0, 2.0, 4.0, 8.0);
    vec4 change = vec4(shadeAt(start + along * reach.x), shadeAt(start + along * reach.y),
                       shadeAt(start + along * reach.z), shadeAt(start + along * reach.w)) - shade;
    bvec4 ends = greaterThan(abs(change), vec4(threshold));
    return ends.x ? vec2(0.5, change.x) : ends.y ? vec2(1.5, change.y) : ends.z ? vec2(3.0, change.z)
         : ends.w ? vec2(6.0, change.w) : vec2(12.0, 0.0);
}

void MAIN()
{
    vec2 pixel = 1.0 / INPUT_SIZE;
    vec4 color = textureLod(INPUT, INPUT_UV, 0.0);
    float centre = color.g + 0.6 * color.a;
    vec2 before = vec2(shadeAt(INPUT_UV - vec2(pixel.x, 0.0)), shadeAt(INPUT_UV - vec2(0.0, pixel.y))) - centre;
    vec2 after = vec2(shadeAt(INPUT_UV + vec2(pixel.x, 0.0)), shadeAt(INPUT_UV + vec2(0.0, pixel.y))) - centre;
    vec2 bend = abs(before + after);
    // Unlit.inc marks type and icons with an alpha over 1.
    if (max(bend.x, bend.y) > 0.07 && color.a < 1.002) {
        bool upright = bend.x > bend.y;
        vec2 sides = upright ? vec2(before.x, after.x) : vec2(before.y, after.y);
        bool towardsAfter = abs(sides.y) > abs(sides.x);
        float jump = towardsAfter ? sides.y : sides.x;
        vec2 over = (upright ? vec2(pixel.x, 0.0) : vec2(0.0, pixel.y)) * (towardsAfter ? 1.0 : -1.0);
        vec2 along = upright ? vec2(0.0, pixel.y) : vec2(pixel.x, 0.0);

        vec2 first = endOf(INPUT_UV + 0.5 * over, -along, centre + 0.5 * jump, 0.25 * abs(jump));
        vec2 second = endOf(INPUT_UV + 0.5 * over, along, centre + 0.5 * jump, 0.25 * abs(jump));
        vec2 nearer = first.x < second.x ? first : second;
        float share = nearer.y * jump > 0.0 ? 0.5 - nearer.x / (first.x + second.x) : 0.0;
        color = textureLod(INPUT, INPUT_UV + over * max(share, 0.25 / (first.x + second.x)), 0.0);
    }
    FRAGCOLOR = clamp(color, 0.0, 1.0);
}
