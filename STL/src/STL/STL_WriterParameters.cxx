/*
 * Keeps the two STL options in an implementation object owned through the common base; every
 * accessor reaches them through STLImpl().
 */
#include <STL_WriterParameters.hxx>

namespace velto {

namespace internal {

STL_WriterParametersImpl::STL_WriterParametersImpl()
: myIsText (true),
  myMultiPart (false)
{}

} // namespace internal

STL_WriterParameters::STL_WriterParameters()
: Base_WriterParameters (new internal::STL_WriterParametersImpl())
{}

internal::STL_WriterParametersImpl& STL_WriterParameters::STLImpl() const
{
    // The unchecked cast relies on the constructor installing this type. The result is mutable
    // even from a const object.
    return static_cast<internal::STL_WriterParametersImpl&> (*Impl());
}

bool STL_WriterParameters::IsText() const
{
    return STLImpl().myIsText;
}

bool& STL_WriterParameters::IsText()
{
    return STLImpl().myIsText;
}

bool STL_WriterParameters::MultiPart() const
{
    return STLImpl().myMultiPart;
}

bool& STL_WriterParameters::MultiPart()
{
    return STLImpl().myMultiPart;
}

} // namespace velto
