/*
 * Forwards each call to the internal::JT_Writer_Private object that the constructor hands to
 * Base_Writer; the static_casts rely on that object being of this type.
 */
#include <JT_Writer.hxx>

#include <JT_Writer_Private.hxx>

namespace velto {

JT_Writer::JT_Writer()
    : Base_Writer (new internal::JT_Writer_Private())
{}

const JT_WriterParameters& JT_Writer::Parameters() const
{
    return static_cast<const internal::JT_Writer_Private&> (*Private()).Parameters();
}

JT_WriterParameters& JT_Writer::Parameters()
{
    return static_cast<internal::JT_Writer_Private&> (*Private()).Parameters();
}

size_t JT_Writer::NbSplitFiles() const
{
    return static_cast<const internal::JT_Writer_Private&> (*Private()).NbSplitFiles();
}

} // namespace velto
