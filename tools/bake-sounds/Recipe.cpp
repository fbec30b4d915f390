/*
 * Reads the definition of a sound into layers of plain numbers. A line of "layers" starts with a
 * wave or with the name of another sound, followed by settings written as name=value. A borrowed
 * name is looked up and read by the same recursive function, so one line can yield several layers,
 * to which its settings are then applied. Along the way the text that was read gathers in the
 * fingerprint.
 */
#include "Recipe.h"

#include "platform/core/Strings.h"

namespace tarnwick::sounds {

namespace {

// A sound that borrows itself, directly or through others, ends in an error at this depth instead
// of recursing without end.
constexpr int MaxBorrowingDepth = 8;

const OrderedMap<std::string, double Layer::*> Numbers{{"q", &Layer::q}, {"drive", &Layer::drive}, {"at", &Layer::at},
    {"len", &Layer::length}, {"attack", &Layer::attack}, {"decay", &Layer::decay}, {"release", &Layer::release},
    {"gain", &Layer::gain}, {"times", &Layer::repeats}, {"every", &Layer::every}, {"scatter", &Layer::scatter},
    {"fade", &Layer::fade}, {"vary", &Layer::vary}, {"pitch", &Layer::pitch}};

const OrderedMap<std::string, std::vector<double> Layer::*> Lists{{"hz", &Layer::hz}, {"bend", &Layer::bend},
    {"partials", &Layer::partials}, {"lp", &Layer::lowPass}, {"hp", &Layer::highPass}, {"bp", &Layer::bandPass},
    {"bp2", &Layer::secondBandPass}, {"vibrato", &Layer::vibrato}, {"tremolo", &Layer::tremolo},
    {"notes", &Layer::notes}};

std::vector<double> ReadNumbers(const std::string& text)
{
    std::vector<double> numbers;
    for (const std::string& piece : Strings::Split(text, ',')) {
        const std::optional<double> number = Strings::ParseNumber(piece);
        if (!number) {
            throw ContentError("\"" + piece + "\" is not a number");
        }
        numbers.push_back(*number);
    }
    return numbers;
}

// "lp=800,200" splits into "lp" and "800,200" and stores both numbers in lowPass. A setting from
// the table of single numbers takes the first one given.
void Set(Layer& layer, const std::string& setting)
{
    const std::vector<std::string> sides = Strings::Split(setting, '=');
    const auto* number = Numbers.Find(sides.front());
    const auto* list = Lists.Find(sides.front());
    if (sides.size() != 2 || (number == nullptr && list == nullptr)) {
        throw ContentError("\"" + setting + "\" is no setting of a layer");
    }
    if (number != nullptr) {
        layer.** number = ReadNumbers(sides[1]).front();
    } else {
        layer.** list = ReadNumbers(sides[1]);
    }
}

/// On a borrowed layer the start adds up, gain and pitch multiply, and any other setting replaces.
Layer Adjusted(const Layer& base, std::span<const std::string> settings)
{
    Layer layer = base;
    // The three settings that combine start from neutral values, so that one left out keeps the
    // base's value. With a base at 0.5 and a gain of 0.8, "at=0.2 gain=0.5" gives 0.7 and 0.4.
    layer.at = 0.0;
    layer.gain = 1.0;
    layer.pitch = 1.0;
    for (const std::string& setting : settings) {
        Set(layer, setting);
    }
    layer.at += base.at;
    layer.gain *= base.gain;
    layer.pitch *= base.pitch;
    return layer;
}

std::vector<Layer> ReadLayers(const Json& definition, const Recipe::Lookup& lookup, std::string& fingerprint, int depth)
{
    std::vector<Layer> layers;
    for (const Json& line : definition.At("layers").Items()) {
        // The recipe's own definition holds just the name of a borrowed sound, so the borrowed
        // lines are added here; without them a change there would leave the fingerprint as it was.
        fingerprint += line.AsString() + "\n";
        const std::vector<std::string> words = Strings::Split(line.AsString(), ' ');
        std::vector<Layer> bases(1);
        // Waves are tried first, so a sound that shares a wave's name cannot be borrowed.
        if (const std::optional<Wave> wave = ParseEnum<Wave>(words.front())) {
            bases.front().wave = *wave;
        } else if (const Json* borrowed = lookup(words.front()); borrowed != nullptr && depth < MaxBorrowingDepth) {
            bases = ReadLayers(*borrowed, lookup, fingerprint, depth + 1);
        } else {
            throw ContentError("\"" + words.front() + "\" is neither a wave nor a sound that can be borrowed");
        }
        for (const Layer& base : bases) {
            layers.push_back(Adjusted(base, std::span(words).subspan(1)));
        }
    }
    return layers;
}

} // namespace

Recipe Recipe::Read(const Json& definition, const Lookup& lookup)
{
    Recipe recipe;
    Json lines;
    Fields fields;
    fields.Add("takes", recipe.takes);
    fields.Add("loop", recipe.loopSeconds);
    fields.Add("reverb", recipe.reverb);
    fields.Add("layers", lines);
    ReadContext context;
    fields.Read(definition, context);
    recipe.fingerprint = definition.Dump();
    recipe.layers = ReadLayers(definition, lookup, recipe.fingerprint, 0);
    return recipe;
}

} // namespace tarnwick::sounds
