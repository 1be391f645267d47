/*
 * Forwards to the STEP_Writer_Private made in the constructor, which the unchecked casts below
 * rely on.
 */
#include <STEP_Writer.hxx>

#include <STEP_Writer_Private.hxx>

namespace velto {

STEP_Writer::STEP_Writer()
: Base_Writer (new internal::STEP_Writer_Private())
{}

const STEP_WriterParameters& STEP_Writer::Parameters() const
{
    return static_cast<const internal::STEP_Writer_Private&> (*Private()).Parameters();
}

STEP_WriterParameters& STEP_Writer::Parameters()
{
    return static_cast<internal::STEP_Writer_Private&> (*Private()).Parameters();
}

std::vector<Base_UTF16String> STEP_Writer::ExternalFiles() const
{
    // Returned by value, so the caller's list stays intact when a later WriteFile clears the
    // stored one.
    return static_cast<const internal::STEP_Writer_Private&> (*Private()).ExternalFiles();
}

} // namespace velto
