/*
 * Puts a JT_Reader_Private behind the common reader; the other methods cast back to it unchecked,
 * which holds only while the constructor installs that very type.
 */
#include <JT_Reader.hxx>

#include <JT_Reader_Private.hxx>

namespace velto {

JT_Reader::JT_Reader()
    : Base_Reader (new internal::JT_Reader_Private())
{}

const JT_ReaderParameters& JT_Reader::Parameters() const
{
    return static_cast<const internal::JT_Reader_Private&> (*Private()).Parameters();
}

JT_ReaderParameters& JT_Reader::Parameters()
{
    return static_cast<internal::JT_Reader_Private&> (*Private()).Parameters();
}

JT_FileModelTools JT_Reader::CreateFileModelTools() const
{
    return JT_FileModelTools (static_cast<const internal::JT_Reader_Private&> (*Private()).CreateFileModelTools());
}

} // namespace velto
