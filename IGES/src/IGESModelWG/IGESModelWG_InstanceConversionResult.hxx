#ifndef _IGESModelWG_InstanceConversionResult_HeaderFile
#define _IGESModelWG_InstanceConversionResult_HeaderFile

#include <IGESModelWG_ConversionResult.hxx>

#include <Base_UTF16String.hxx>
#include <IGESSchema_ColorDefinition.hxx>
#include <IGESSchema_SingularSubfigureInstance.hxx>
#include <IGESSchema_SubfigureDefinition.hxx>

class gp_Trsf;

namespace velto {
namespace internal {

//! An instance: the definition of what it places, the colour its part
//! gives it, and the subfigure instance made for it.
class VELTO_EXPORT IGESModelWG_InstanceConversionResult : public IGESModelWG_ConversionResult
{
public:
    explicit IGESModelWG_InstanceConversionResult (const Base_UTF16String& theName) : name (theName), colour (0ul) {}

    //! A new subfigure instance of the definition: placed by a matrix
    //! entity unless the placement is the identity in millimetres, named
    //! by a name property when the instance has a name, coloured.
    void Init (const gp_Trsf& theTrsf, double theCoef);

    Base_UTF16String                                           name;
    IGESSchema_BaseEntity::ColorType                           colour;
    boost::intrusive_ptr<IGESSchema_SubfigureDefinition>       definition;
    boost::intrusive_ptr<IGESSchema_SingularSubfigureInstance> instance;
};

} // namespace internal
} // namespace velto

#endif
