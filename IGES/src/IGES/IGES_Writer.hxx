#ifndef _IGES_Writer_HeaderFile
#define _IGES_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <IGES_WriterParameters.hxx>

namespace velto {

//! Writes a model as an IGES 5.3 file: Transfer turns the parts' B-rep
//! bodies into IGES geometry and topology and the scene graph into
//! subfigure definitions and instances; WriteFile writes the result, any
//! number of times. Transfer gives a part that has only a mesh a B-rep
//! representation built from it, in the caller's model.
class VELTO_EXPORT IGES_Writer : public Base_Writer
{
public:
    IGES_Writer();

    //! The options; changes act on the next Transfer (WriteFile reads the
    //! concurrency and deterministic-write flags).
    const IGES_WriterParameters& Parameters() const;
    IGES_WriterParameters&       Parameters();
};

} // namespace velto

#endif
