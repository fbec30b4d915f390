// Scrolls a sprite that repeats, within its own place on the atlas page.
uniform vec4 _ScrollSpeed;
uniform vec4 _SpriteRect;

vec4 shade()
{
    vec2 along = (vUv - _SpriteRect.xy) / _SpriteRect.zw + _ScrollSpeed.xy * uTime;
    return textureLod(uTexture, _SpriteRect.xy + fract(along) * _SpriteRect.zw, 0.0) * vColor;
}
