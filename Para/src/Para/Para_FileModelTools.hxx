#ifndef _Para_FileModelTools_HeaderFile
#define _Para_FileModelTools_HeaderFile

#include <Base_RWInfo.hxx>
#include <Para_ReaderParameters.hxx>

#include <memory>

namespace velto {
class Base_UTF16String;
class ModelData_Model;

namespace internal {

class ParaBase_Model;

//! What a reader hands to its tools: the read model, a copy of its
//! parameters and its read information.
class VELTO_EXPORT Para_FileModelToolsImpl
{
public:
    Para_FileModelToolsImpl (const std::shared_ptr<ParaBase_Model>& theModel,
                             const Para_ReaderParameters&           theParameters,
                             const std::shared_ptr<Base_RWInfo>&    theRWInfo)
        : myModel (theModel), myParameters (theParameters), myRWInfo (theRWInfo)
    {}

    std::shared_ptr<ParaBase_Model> myModel;
    Para_ReaderParameters           myParameters;
    std::shared_ptr<Base_RWInfo>    myRWInfo;
};

} // namespace internal

//! Operations on the XT model a reader has read; it keeps the model alive.
//! Empty when made from a reader that read nothing.
class VELTO_EXPORT Para_FileModelTools
{
public:
    Para_FileModelTools() {}
    explicit Para_FileModelTools (const std::shared_ptr<internal::Para_FileModelToolsImpl>& theImpl) : myImpl (theImpl) {}

    bool IsNull() const { return !myImpl; }

    //! Writes every distinct body of the read model as a ".x_t" file of its
    //! own into theDirectory (named after its name attribute, made a plain
    //! and unique file name) and returns a model that mirrors the product
    //! structure: assemblies, instances without placements, and parts that
    //! name their file in the "VELTO_EXTERNAL_FILENAME" property (a part
    //! whose file was not written names none). Empty tools give an empty
    //! model and write nothing.
    ModelData_Model SavePerPart (const Base_UTF16String& theDirectory) const;

    const std::shared_ptr<internal::Para_FileModelToolsImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::Para_FileModelToolsImpl> myImpl;
};

} // namespace velto

#endif
