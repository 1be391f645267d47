#ifndef _STEP_Writer_HeaderFile
#define _STEP_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <STEP_WriterParameters.hxx>

namespace velto {

//! Writes a model as ISO 10303-21 STEP text (AP214): Transfer turns the
//! scene graph into STEP entities, WriteFile writes them to a path or a
//! stream, any number of times.
class VELTO_EXPORT STEP_Writer : public Base_Writer
{
public:
    STEP_Writer();

    //! The options; changes act on the next Transfer and WriteFile.
    const STEP_WriterParameters& Parameters() const;
    STEP_WriterParameters&       Parameters();
};

} // namespace velto

#endif
