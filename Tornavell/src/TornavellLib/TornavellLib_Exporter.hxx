#ifndef _TornavellLib_Exporter_HeaderFile
#define _TornavellLib_Exporter_HeaderFile

#include <TornavellLib_Tornavell.hxx>

#include <memory>

namespace velto {

class Base_WriterParameters;
class ModelData_RepresentationSelector;

//! Base of the exporters: Transfer writes the model to a file. The
//! application may give it a representation selector before an export.
class VELTO_EXPORT TornavellLib_Exporter : public TornavellLib_Tornavell
{
public:
    TornavellLib_Exporter();
    ~TornavellLib_Exporter() override;

    //! 777778
    static int GetTypeId();
    int TypeId() const override;

    //! Whether the format needs B-rep data.
    virtual bool CheckBRepRep() const;

    const std::shared_ptr<ModelData_RepresentationSelector>& RepresentationSelector() const { return mySelector; }
    void SetRepresentationSelector (const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
    {
        mySelector = theSelector;
    }

    //! Hands the selector to the writer's parameters, unless there is none or
    //! it is the plain B-rep selector.
    void SetupWriterParameters (Base_WriterParameters& theParameters);

    //! The model has at least one root.
    static bool HasRoots (ModelData_Model& theModel);
    //! At least one part of the model has a B-rep representation.
    static bool HasBRepRep (ModelData_Model& theModel);
    //! HasRoots, and HasBRepRep when theWithBRep.
    bool CanExport (ModelData_Model& theModel, bool theWithBRep) const;

    //! What the last Transfer wrote besides the file it was given (the JT
    //! writer's folder of part files), as a sentence for the user; empty
    //! when nothing.
    const QString& WrittenBeside() const { return myWrittenBeside; }

protected:
    void SetWrittenBeside (const QString& theText) { myWrittenBeside = theText; }

private:
    std::shared_ptr<ModelData_RepresentationSelector> mySelector;
    QString                                           myWrittenBeside;
};

} // namespace velto

#endif
