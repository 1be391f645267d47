#ifndef _X3D_Writer_HeaderFile
#define _X3D_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <X3D_WriterParameters.hxx>

namespace velto {

//! Writes the model as X3D XML (profile "Immersive"); B-rep parts are
//! meshed first (Transfer, then WriteFile to a path).
class VELTO_EXPORT X3D_Writer : public Base_Writer
{
public:
    //! A writer with default parameters (metres).
    X3D_Writer();

    const X3D_WriterParameters& Parameters() const;
    X3D_WriterParameters&       Parameters();

    bool  SaveViewpoint() const;
    bool& SaveViewpoint();
};

} // namespace velto

#endif
