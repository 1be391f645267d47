/*
 * Connects the public XT writer to the private one made in its constructor; both Parameters
 * overloads return references to the private writer's options.
 */
#include <Para_Writer.hxx>

#include <Para_Writer_Private.hxx>

namespace velto {

Para_Writer::Para_Writer()
    : Base_Writer (new internal::Para_Writer_Private())
{}

const Para_WriterParameters& Para_Writer::Parameters() const
{
    return static_cast<const internal::Para_Writer_Private&> (*Private()).Parameters();
}

Para_WriterParameters& Para_Writer::Parameters()
{
    return static_cast<internal::Para_Writer_Private&> (*Private()).Parameters();
}

} // namespace velto
