#ifndef _X3D_WriterParameters_HeaderFile
#define _X3D_WriterParameters_HeaderFile

#include <Base_WriterParameters.hxx>

namespace velto {

namespace internal {

//! The X3D writer's options behind X3D_WriterParameters.
class VELTO_EXPORT X3D_WriterParametersImpl : public Base_WriterParametersImpl
{
public:
    //! SaveViewpoint from the process-wide setting "VELTO_SAVE_VIEWPOINT".
    X3D_WriterParametersImpl();

    bool mySaveViewpoint;
};

} // namespace internal

//! Options of the X3D writer. Copies share one set of options.
class VELTO_EXPORT X3D_WriterParameters : public Base_WriterParameters
{
public:
    //! Metres; the viewpoint switch as the process-wide setting says.
    X3D_WriterParameters();

    //! Whether the scene ends with a Viewpoint that shows the whole model.
    bool  SaveViewpoint() const;
    bool& SaveViewpoint();

private:
    internal::X3D_WriterParametersImpl& X3DImpl() const;
};

} // namespace velto

#endif
