/*
 * Connects the public reader to the private object made in its constructor, which holds the
 * options, the read model and the read information.
 */
#include <Para_Reader.hxx>
#include <Para_Reader_Private.hxx>

namespace velto {

Para_Reader::Para_Reader()
    : Base_Reader (new internal::Para_Reader_Private())
{}

const Para_ReaderParameters& Para_Reader::Parameters() const
{
    return static_cast<const internal::Para_Reader_Private&> (*Private()).Parameters();
}

Para_ReaderParameters& Para_Reader::Parameters()
{
    return static_cast<internal::Para_Reader_Private&> (*Private()).Parameters();
}

Para_FileModelTools Para_Reader::CreateFileModelTools() const
{
    const internal::Para_Reader_Private& aPrivate = static_cast<const internal::Para_Reader_Private&> (*Private());
    if (!aPrivate.Model()) {
        return Para_FileModelTools();
    }
    // Model and read information go over as shared pointers, so the tools keep this model alive
    // after the reader is gone.
    return Para_FileModelTools (
        std::make_shared<internal::Para_FileModelToolsImpl> (aPrivate.Model(), aPrivate.Parameters(), aPrivate.RWInfo()));
}

} // namespace velto
