/*
 * Gives the base class its writer core; the casts in both Parameters forms rely on that core being
 * an FBX_WriterImpl.
 */
#include <FBX_Writer.hxx>

#include <FBX_WriterImpl.hxx>

namespace velto {

FBX_Writer::FBX_Writer()
: Base_Writer (new internal::FBX_WriterImpl())
{}

const FBX_WriterParameters& FBX_Writer::Parameters() const
{
    return static_cast<const internal::FBX_WriterImpl&> (*Private()).Parameters();
}

FBX_WriterParameters& FBX_Writer::Parameters()
{
    return static_cast<internal::FBX_WriterImpl&> (*Private()).Parameters();
}

} // namespace velto
