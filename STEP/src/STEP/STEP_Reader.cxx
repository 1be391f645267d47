/*
 * Forwards to the STEP_Reader_Private made in the constructor, which the unchecked casts below
 * rely on.
 */
#include <STEP_Reader.hxx>

#include <STEP_Reader_Private.hxx>

namespace velto {

STEP_Reader::STEP_Reader()
    : Base_Reader (new internal::STEP_Reader_Private())
{}

const STEP_ReaderParameters& STEP_Reader::Parameters() const
{
    return static_cast<const internal::STEP_Reader_Private&> (*Private()).Parameters();
}

STEP_ReaderParameters& STEP_Reader::Parameters()
{
    return static_cast<internal::STEP_Reader_Private&> (*Private()).Parameters();
}

STEP_FileModelTools STEP_Reader::CreateFileModelTools() const
{
    // Cast to non-const because the call may build the structured model and release the entity
    // model.
    return static_cast<internal::STEP_Reader_Private&> (*Private()).CreateFileModelTools();
}

} // namespace velto
