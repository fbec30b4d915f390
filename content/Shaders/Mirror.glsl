// The world as an old looking glass shows it: silvered, dark at the rim, a little wavy, with a gleam that crosses it.
uniform vec4 _Aspect;
uniform float _VignetteFalloff;
uniform float _Desaturation;
uniform float _GreenChannelMultiplier;
uniform float _RedChannelMultiplier;
uniform vec4 _Wash;
uniform float _Thickness; // How many fine lines lie across the glass.
uniform float _Speed;

vec4 shade()
{
    vec2 place = gl_FragCoord.xy / uViewportSize;
    vec2 ripple = vec2(sin(place.y * 22.0 + uTime * _Speed * 150.0) * _Speed * 0.12, 0.0);
    vec4 paper = texture(uTexture, vUv + ripple) * vColor;

    float grey = dot(paper.rgb, vec3(0.3, 0.55, 0.15));
    vec3 colour = mix(paper.rgb, grey * vec3(0.94, 1.0, 1.14), _Desaturation);
    colour = mix(colour, _Wash.rgb * paper.a, _Wash.a);

    float slant = fract((place.x * _Aspect.x - place.y * 0.6) * 0.3 - uTime * 0.05);
    float gleam = step(slant, 0.06) + step(0.075, slant) * step(slant, 0.09);
    colour *= 1.0 + gleam * vec3(_RedChannelMultiplier, _GreenChannelMultiplier, _RedChannelMultiplier);
    colour *= 1.0 - 0.03 * step(0.5, fract(place.y * _Thickness));

    vec2 rim = (place - 0.5) * 2.0;
    colour *= 1.0 - _VignetteFalloff * 0.5 * dot(rim, rim);
    return vec4(colour, paper.a);
}
