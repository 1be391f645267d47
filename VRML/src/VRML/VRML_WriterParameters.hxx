#ifndef _VRML_WriterParameters_HeaderFile
#define _VRML_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {
namespace internal {

//! The VRML writer's options behind VRML_WriterParameters.
class VELTO_EXPORT VRML_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    //! SaveViewpoint from the process-wide setting "VELTO_SAVE_VIEWPOINT".
    VRML_WriterParametersImpl();

    bool mySaveViewpoint;
};

} // namespace internal

//! Options of the VRML writer. Copies share one set of options.
class VELTO_EXPORT VRML_WriterParameters : public Base_WriterParameters
{
public:
    //! Metres, as VRML and the VRML reader take lengths; the viewpoint switch
    //! as the process-wide setting says.
    VRML_WriterParameters();

    //! Whether the scene ends with a Viewpoint that shows the whole model.
    bool  SaveViewpoint() const;
    bool& SaveViewpoint();

private:
    internal::VRML_WriterParametersImpl& VRMLImpl() const;
};

} // namespace velto

#endif
