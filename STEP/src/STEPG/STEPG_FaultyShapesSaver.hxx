#ifndef _STEPG_FaultyShapesSaver_HeaderFile
#define _STEPG_FaultyShapesSaver_HeaderFile

#include <STEPModelWG_Contexts.hxx>

#include <Base_UTF16String.hxx>

#include <boost/shared_ptr.hpp>

namespace velto {
namespace internal {

class Base_GeneratorV2;

//! Writes each face whose conversion failed as a STEP file of its own, so
//! that it can be examined or reported apart from its model.
class VELTO_EXPORT STEPG_FaultyShapesSaver
{
public:
    //! The files go into a folder of theDirectory named after theName (the
    //! part's path in the model, made a plain name) and this saver.
    STEPG_FaultyShapesSaver (double                  theLengthFactor,
                             double                  theAngleFactor,
                             double                  theTolerance,
                             const Base_UTF16String& theDirectory,
                             const Base_UTF16String& theName);

    //! Writes the faces that failed in that generator: FaultyFace_0.stp,
    //! FaultyFace_1.stp and on over every call.
    void Save (const boost::shared_ptr<Base_GeneratorV2>& theGenerator);

    const Base_UTF16String& Directory() const { return myDirectory; }

private:
    Base_UTF16String     myDirectory;
    int                  myFaceCount;
    STEPModelWG_Contexts myContexts;
    double               myTolerance;
};

} // namespace internal
} // namespace velto

#endif
