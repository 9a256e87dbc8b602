// SPDX-License-Identifier: MIT
// The one rule by which every input sets vertices, over the shared table of cases, and
// the texts it speaks.
#include "vertex_input.h"

#include "triangle.h"

#include <doctest/doctest.h>

#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Key = VertexInput::Key;

// Cuts text at each separator. The part after the last one is taken when find gives npos, as
// substr clips the oversized count to the end. The result holds at least one part, so Run may read
// words[0] unchecked: empty text gives one empty string. The separator must not be empty, or from
// would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator)
{
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos)
            return parts;
        from = at + separator.size();
    }
}

// Runs one row's steps; the vertices set, "VERTEX x,y; ...", or "-". Throws for a
// step it cannot read, so that a misspelt row fails rather than acting as another.
std::string Run(VertexInput& input, const std::string& steps)
{
    static const std::map<std::string, Key> kKeys{{"left", Key::Left}, {"right", Key::Right}, {"up", Key::Up},
        {"down", Key::Down}, {"1", Key::Vertex1}, {"2", Key::Vertex2}, {"3", Key::Vertex3}, {"next", Key::NextVertex}};
    static const std::map<std::string, unsigned> kModifiers{{"shift", VertexInput::kShift},
        {"ctrl", VertexInput::kControl}, {"alt", VertexInput::kAlt}, {"meta", VertexInput::kMeta}};
    std::vector<std::string> sets;
    for (const std::string& step : Split(steps, "; ")) {
        const std::vector<std::string> words = Split(step, " ");
        const auto Refuse = [&](const std::string& what) { throw std::invalid_argument(what + " in step '" + step + "'"); };
        // Checks the index before reading, so a step such as "contact 5" is refused for its
        // missing second number. Text that is no number makes std::stod throw.
        const auto Number = [&](std::size_t i) {
            if (i >= words.size())
                Refuse("a number missing");
            return std::stod(words[i]);
        };
        std::optional<VertexInput::Set> set;
        if (words[0] == "mouse") {
            set = input.MousePress(static_cast<int>(Number(1)), Number(2), Number(3));
        } else if (words[0] == "contact") {
            set = input.Contact(Number(1), Number(2));
        } else if (words[0] == "key") {
            // A bare "key" takes the end iterator instead of reading a missing words[1], and so is
            // refused like a misspelt key.
            const auto key = words.size() > 1 ? kKeys.find(words[1]) : kKeys.end();
            if (key == kKeys.end())
                Refuse("an unknown key");
            unsigned modifiers = 0;
            // Modifiers follow the key name in any order and are or-ed together: "key left shift
            // ctrl" passes kShift | kControl.
            for (std::size_t i = 2; i < words.size(); ++i) {
                const auto modifier = kModifiers.find(words[i]);
                if (modifier == kModifiers.end())
                    Refuse("an unknown modifier");
                modifiers |= modifier->second;
            }
            set = input.KeyPress(key->second, modifiers);
        } else if (words[0] == "point") {
            // Leaves set empty, so this step adds nothing to the returned text; a row sees its
            // effect through later steps or the final cursor.
            input.PointAt(Number(1), Number(2));
        } else {
            Refuse("an unknown kind");
        }
        if (set)
            sets.push_back(std::to_string(set->vertex()) + " " + VertexInput::PointText(set->at));
    }
    std::string joined;
    for (const std::string& set : sets)
        joined += (joined.empty() ? "" : "; ") + set;
    return joined.empty() ? "-" : joined;
}

}  // namespace

TEST_CASE("every input sets vertices by the shared table")
{
    std::ifstream file(TEST_DATA_DIR "/vertex_input.tsv");
    REQUIRE(file);
    int rows = 0;
    for (std::string line; std::getline(file, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> fields = Split(line, "\t");
        REQUIRE_MESSAGE(fields.size() == 4, "row '" << line << "'");
        // doctest reruns the whole test case until each subcase has been entered, reading the
        // table afresh each time and entering one row per pass. It tells these subcases apart by
        // name, so the first field must be unique.
        SUBCASE(fields[0].c_str())
        {
            // A new input for the row, so that no cursor position carries over from another one.
            VertexInput input;
            CHECK(Run(input, fields[1]) == fields[2]);
            CHECK(VertexInput::PointText(input.cursor()) == fields[3]);
        }
        // Counted outside the subcase, so each pass counts the whole table and not just the row it
        // runs.
        ++rows;
    }
    // Keeps an emptied or cut-off table from passing with hardly a row checked.
    CHECK(rows > 10);
}

TEST_CASE("the texts a screen reader is given")
{
    CHECK(VertexInput::PointText({184, 184}) == "184,184");
    CHECK(VertexInput::PointText({0, 368}) == "0,368");
    // The button stands for the vertex, and the spoken number counts from 1: mbLeft is read out as
    // 1, mbMiddle as 3.
    CHECK(VertexInput::Announcement({mbLeft, {40, 300}}) == "Вершина 1: 40,300");
    CHECK(VertexInput::Announcement({mbMiddle, {170, 60}}) == "Вершина 3: 170,60");
    // The form's instruction line, then the keys.
    CHECK(VertexInput::SurfaceHelp("Line") == std::string("Line. ") + VertexInput::kKeyHelp);
}
