/*
 * Plugs the STL implementation into the common writer; both Parameters() downcast to it unchecked,
 * relying on the type the constructor installs.
 */
#include <STL_Writer.hxx>

#include <STL_Writer_Private.hxx>

namespace velto {

STL_Writer::STL_Writer()
: Base_Writer (new internal::STL_Writer_Private())
{}

const STL_WriterParameters& STL_Writer::Parameters() const
{
    return static_cast<const internal::STL_Writer_Private&> (*Private()).Parameters();
}

STL_WriterParameters& STL_Writer::Parameters()
{
    return static_cast<internal::STL_Writer_Private&> (*Private()).Parameters();
}

} // namespace velto
