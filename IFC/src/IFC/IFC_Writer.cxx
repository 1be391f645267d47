/*
 * Gives the common base writer its IFC implementation and reaches that object's options by static
 * downcasts, which hold because the constructor creates exactly that type.
 */
#include <IFC_Writer.hxx>

#include <IFC_Writer_Private.hxx>

namespace velto {

IFC_Writer::IFC_Writer()
: Base_Writer (new internal::IFC_Writer_Private())
{}

const IFC_WriterParameters& IFC_Writer::Parameters() const
{
    return static_cast<const internal::IFC_Writer_Private&> (*Private()).Parameters();
}

IFC_WriterParameters& IFC_Writer::Parameters()
{
    return static_cast<internal::IFC_Writer_Private&> (*Private()).Parameters();
}

} // namespace velto
