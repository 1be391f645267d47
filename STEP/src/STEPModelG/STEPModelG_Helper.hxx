#ifndef _STEPModelG_Helper_HeaderFile
#define _STEPModelG_Helper_HeaderFile

#include <STEPSchema_BaseEntity.hxx>

#include <Base_UTF16String.hxx>

#include <memory>
#include <vector>

namespace velto {

class ModelData_Model;

namespace internal {

class STEPModelG_StructuredModel;
class STEPSchema_Face;
class STEPSchema_GeometricRepresentationItem;
class STEPSchema_NextAssemblyUsageOccurrence;
class STEPSchema_ProductDefinition;
class STEPSchema_ProductDefinitionOrReference;

//! Names of products and occurrences, text of the file, and the layers of
//! the walked files.
class VELTO_EXPORT STEPModelG_Helper
{
public:
    //! The product's name, or its id when the name is empty; empty when the
    //! product definition leads to no product.
    static Base_UTF16String Name (const STEPSchema_ProductDefinition& theProduct);

    //! The product definition an end of an occurrence names: itself, or the
    //! definition of the product definition shape a damaged file names in
    //! its place; null when it names neither.
    static boost::intrusive_ptr<STEPSchema_ProductDefinition> Product (const STEPSchema_ProductDefinitionOrReference& theEnd);

    //! Whether an end of an occurrence names a product definition shape in
    //! place of its product definition.
    static bool IsShapeInPlaceOfProduct (const STEPSchema_ProductDefinitionOrReference& theEnd);

    //! The occurrence's description when the file gives one (even ''),
    //! otherwise its name.
    static Base_UTF16String Name (const STEPSchema_NextAssemblyUsageOccurrence& theOccurrence);

    //! The text of a file string. Bytes that form no UTF-8 (a code page some
    //! writers put in strings) are taken one character per byte, with one
    //! warning per process run of such text.
    static Base_UTF16String Text (const STEPSchema_String& theText);

    //! One model layer per layer name of the files, in order; the first
    //! assignment of a name decides its visibility.
    static void ConvertLayers (const std::vector<std::shared_ptr<STEPModelG_StructuredModel>>& theModels, ModelData_Model& theTarget);

    //! A face of a body written as a mesh: the face that holds the polygon
    //! loops, and whether the body turns it over.
    struct PolyFacet
    {
        const STEPSchema_Face* myFace;
        bool                   myIsReversed;
    };

    //! The faces of a solid, a shell-based or a face-based surface model
    //! whose first bound is a polygon loop. True when every bound of every
    //! face of the body is one and there is a face at least: the body is a
    //! mesh, as faceted B-reps are, and meshes written as surface models or
    //! shells of polygon-bounded planes.
    static bool PolyFacets (const STEPSchema_GeometricRepresentationItem& theBody, std::vector<PolyFacet>& theFacets);
};

} // namespace internal
} // namespace velto

#endif
