#ifndef _ModelData_Model_HeaderFile
#define _ModelData_Model_HeaderFile

#include <Base_Handle.hxx>
#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_UTF16String.hxx>

#include <cstddef>

namespace velto {

class ModelData_Assembly;
class ModelData_Instance;
class ModelData_Layer;
class ModelData_Part;
class ModelData_SceneGraphElement;
class ModelData_WriterParameters;

namespace internal {
class ModelData_ModelImpl;
}

//! The document every reader fills and every writer reads: an ordered list
//! of root elements, an ordered list of layers, a name and the repository
//! through which readers share equal appearances. Copies share the document.
class VELTO_EXPORT ModelData_Model
{
public:
    //! The native format to write.
    enum FileFormatType {
        XML    = 0,
        Binary = 1,
        JSON   = 2,
        Bundle = 3
    };

    //! Visits elements depth first (see ModelData_SceneGraphElement::Accept).
    class VELTO_EXPORT ElementVisitor
    {
    public:
        virtual ~ElementVisitor();
        virtual void operator() (const ModelData_Part& thePart) = 0;
        //! Returns whether the assembly's instances are visited.
        virtual bool VisitEnter (const ModelData_Assembly& theAssembly) = 0;
        virtual void VisitLeave (const ModelData_Assembly& theAssembly) = 0;
        //! Returns whether the referenced element is visited.
        virtual bool VisitEnter (const ModelData_Instance& theInstance) = 0;
        virtual void VisitLeave (const ModelData_Instance& theInstance) = 0;
    };

    //! An element visitor that does nothing and descends everywhere.
    class VELTO_EXPORT VoidElementVisitor : public ElementVisitor
    {
    public:
        void operator() (const ModelData_Part& thePart) override;
        bool VisitEnter (const ModelData_Assembly& theAssembly) override;
        void VisitLeave (const ModelData_Assembly& theAssembly) override;
        bool VisitEnter (const ModelData_Instance& theInstance) override;
        void VisitLeave (const ModelData_Instance& theInstance) override;
    };

    //! Routes the three kinds to two generic operations. A part is one
    //! VisitEnter (whose result is ignored) and one VisitLeave.
    class VELTO_EXPORT CombinedElementVisitor : public ElementVisitor
    {
    public:
        void operator() (const ModelData_Part& thePart) override;
        bool VisitEnter (const ModelData_Assembly& theAssembly) override;
        void VisitLeave (const ModelData_Assembly& theAssembly) override;
        bool VisitEnter (const ModelData_Instance& theInstance) override;
        void VisitLeave (const ModelData_Instance& theInstance) override;

        virtual bool VisitEnter (const ModelData_SceneGraphElement& theElement) = 0;
        virtual void VisitLeave (const ModelData_SceneGraphElement& theElement);
    };

    //! Visits the layers of a document.
    class VELTO_EXPORT LayerVisitor
    {
    public:
        virtual ~LayerVisitor();
        virtual void operator() (const ModelData_Layer& theLayer) = 0;
    };

    //! Iterates the roots of a document, the children of an element or the
    //! elements of a layer. The iterated object must stay alive and
    //! unchanged while the iterator is used.
    class VELTO_EXPORT ElementIterator
    {
    public:
        //! The roots in order; every root's own lazy provider is fed.
        explicit ElementIterator (const ModelData_Model& theModel);

        //! The instances of an assembly, or the one (possibly null)
        //! reference of an instance; nothing for a part or a null element.
        //! The element's lazy provider is fed first.
        explicit ElementIterator (const ModelData_SceneGraphElement& theElement);

        //! The elements of a layer in the layer's stored order.
        explicit ElementIterator (const ModelData_Layer& theLayer);

        bool HasNext() const;
        const ModelData_SceneGraphElement& Next();

    private:
        internal::Base_Handle myImpl;
    };

    //! Iterates the layers of a document in order.
    class VELTO_EXPORT LayerIterator
    {
    public:
        explicit LayerIterator (const ModelData_Model& theModel);

        bool HasNext() const;
        const ModelData_Layer& Next();

    private:
        internal::Base_Handle myImpl;
    };

public:
    //! A new empty document.
    explicit ModelData_Model (const Base_UTF16String& theName = Base_UTF16String());

    //! Wraps an existing document.
    explicit ModelData_Model (internal::ModelData_ModelImpl* theImpl);

    internal::ModelData_ModelImpl* Impl() const;

    const Base_UTF16String& Name() const;
    void SetName (const Base_UTF16String& theName);

    size_t NumberOfRoots() const;

    //! True when there is no root (layers do not count).
    bool IsEmpty() const;

    //! Appends a root. An instance is not stored itself: it is wrapped in a
    //! new unnamed assembly, which becomes the root.
    const ModelData_SceneGraphElement& AddRoot (const ModelData_SceneGraphElement& theElement);

    //! Appends a layer unless it is null.
    void AddLayer (const ModelData_Layer& theLayer);

    //! Appends the roots of the other document (not its layers or name).
    void Merge (const ModelData_Model& theOther,
                const velto::Base_ProgressStatus& theProgress = velto::Base_ProgressStatus());

    //! Makes this handle refer to a new empty document with the same name;
    //! other handles keep the old document.
    void Clear();

    void Accept (ElementVisitor& theVisitor) const;
    void Accept (LayerVisitor& theVisitor) const;

    //! Reads a native file. Without theAppend the file is read into a new
    //! document that replaces this one only when reading succeeds, so a
    //! failed Open leaves this model as it was; with theAppend the file's
    //! roots and layers are added only when it was read completely.
    bool Open (const Base_UTF16String& thePath,
               bool theAppend = false,
               const velto::Base_ProgressStatus& theProgress = velto::Base_ProgressStatus());

    //! Writes the document in the native format the parameters choose.
    //! False when the format is unknown, the file cannot be written or
    //! closed, or the status was cancelled.
    bool Save (const Base_UTF16String& thePath,
               const ModelData_WriterParameters& theParameters,
               const velto::Base_ProgressStatus& theProgress = velto::Base_ProgressStatus()) const;

    bool Save (const Base_UTF16String& thePath,
               FileFormatType theFormat = XML,
               const velto::Base_ProgressStatus& theProgress = velto::Base_ProgressStatus()) const;

private:
    internal::Base_Handle myImpl;
};

} // namespace velto

#endif
