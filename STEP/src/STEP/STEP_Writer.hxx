#ifndef _STEP_Writer_HeaderFile
#define _STEP_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <STEP_WriterParameters.hxx>

#include <vector>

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

    //! The names of the files the last WriteFile to a path wrote beside the
    //! main file, in its folder: one per product of its own file
    //! (STEP_WriterParameters::ExternalReferencesMode); empty when none.
    std::vector<Base_UTF16String> ExternalFiles() const;
};

} // namespace velto

#endif
