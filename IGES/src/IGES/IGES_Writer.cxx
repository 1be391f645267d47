#include <IGES_Writer.hxx>

#include <IGES_Writer_Private.hxx>

namespace velto {

IGES_Writer::IGES_Writer()
: Base_Writer (new internal::IGES_Writer_Private())
{}

const IGES_WriterParameters& IGES_Writer::Parameters() const
{
    return static_cast<const internal::IGES_Writer_Private&> (*Private()).Parameters();
}

IGES_WriterParameters& IGES_Writer::Parameters()
{
    return static_cast<internal::IGES_Writer_Private&> (*Private()).Parameters();
}

} // namespace velto
