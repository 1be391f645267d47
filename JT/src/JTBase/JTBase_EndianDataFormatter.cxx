/*
 * Holds the two shared formatters, each a local static that C++ builds once on first use, even
 * when several threads ask together.
 */
#include <JTBase_BigEndianDataFormatter.hxx>
#include <JTBase_LittleEndianDataFormatter.hxx>

namespace velto {
namespace internal {

const JTBase_EndianDataFormatter& JTBase_EndianDataFormatter::BigEndianFormatter()
{
    static const JTBase_BigEndianDataFormatter THE_FORMATTER;
    return THE_FORMATTER;
}

const JTBase_EndianDataFormatter& JTBase_EndianDataFormatter::LittleEndianFormatter()
{
    static const JTBase_LittleEndianDataFormatter THE_FORMATTER;
    return THE_FORMATTER;
}

} // namespace internal
} // namespace velto
