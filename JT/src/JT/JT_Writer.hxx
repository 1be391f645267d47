#ifndef _JT_Writer_HeaderFile
#define _JT_Writer_HeaderFile

#include <Base_Writer.hxx>
#include <JT_WriterParameters.hxx>

namespace velto {

//! Writes a model as JT 9.5 files: Transfer converts every distinct part
//! once (in parallel): its B-rep into an XT B-rep segment, each polygonal
//! representation into a level of detail (a part with B-rep only is meshed
//! first); then the scene graph with names, placements, materials, line
//! styles, properties and layers. With a split mode the parts (and the
//! assemblies) go into files of their own, which WriteFile writes with the
//! main file. The model is not changed but for the meshes added to parts
//! with B-rep only.
class VELTO_EXPORT JT_Writer : public Base_Writer
{
public:
    JT_Writer();

    //! The options; changes act on the next Transfer.
    const JT_WriterParameters& Parameters() const;
    JT_WriterParameters&       Parameters();

    //! How many files besides the main file the last Transfer's split mode
    //! makes (0 without one): per part in the folder named after the main
    //! file, otherwise beside it.
    size_t NbSplitFiles() const;
};

} // namespace velto

#endif
