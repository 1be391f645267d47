#ifndef _IFCTestProducts_HeaderFile
#define _IFCTestProducts_HeaderFile

// What web-ifc meshes of a file, product by product (ifc_oracle.js
// products), and the grouping of a written file's products under the
// products of the file it was read from.

#include <IFCTestSchema.hxx>

#include <gp_Trsf.hxx>

#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace IFCTest {

//! A meshed product as web-ifc shows it.
struct Product
{
    int                      Id = 0;
    std::array<double, 6>    Box {};            //!< metres, Z up
    double                   Volume = 0.;       //!< cubic metres
    bool                     IsClosed = false;  //!< every mesh closed
    bool                     HasMatrix = false;
    std::array<double, 16>   Matrix {};         //!< world placement, column-major, file units
    std::vector<std::array<double, 4> > Colours; //!< one per placed geometry
    std::vector<int>         PathIds;           //!< spatial path from the project down to itself
    std::vector<std::string> PathNames;

    const std::string& Name() const { return PathNames.back(); }

    //! The world placement as a transformation (identity without one).
    gp_Trsf Placement() const
    {
        gp_Trsf aTrsf;
        if (HasMatrix) {
            const std::array<double, 16>& m = Matrix;
            aTrsf.SetValues (m[0], m[4], m[8], m[12], m[1], m[5], m[9], m[13], m[2], m[6], m[10], m[14]);
        }
        return aTrsf;
    }

    //! The names of the path that are not empty.
    std::vector<std::string> Named (size_t theDepth) const
    {
        std::vector<std::string> aNames;
        for (size_t i = 0; i < theDepth && i < PathNames.size(); ++i) {
            if (!PathNames[i].empty()) {
                aNames.push_back (PathNames[i]);
            }
        }
        return aNames;
    }
};

inline std::vector<std::string> SplitAt (const std::string& theText, char theSeparator)
{
    std::vector<std::string> aParts;
    std::string              aPart;
    std::istringstream       aStream (theText);
    while (std::getline (aStream, aPart, theSeparator)) {
        aParts.push_back (aPart);
    }
    return aParts;
}

//! The meshed products of the oracle's "products" output of one file.
inline std::vector<Product> ProductsOf (const std::string& theOutput)
{
    std::vector<Product> aProducts;
    std::istringstream   aLines (theOutput);
    for (std::string aLine; std::getline (aLines, aLine);) {
        const std::vector<std::string> aFields = SplitAt (aLine, '\t');
        if (aFields.size() < 8 || aFields[0] != "M") {
            continue;
        }
        Product aProduct;
        aProduct.Id = std::stoi (aFields[1]);
        std::istringstream aBox (aFields[2]);
        for (double& aValue : aProduct.Box) {
            aBox >> aValue;
        }
        aProduct.Volume = std::stod (aFields[3]);
        aProduct.IsClosed = aFields[4] == "1";
        if (aFields[5] != "-") {
            aProduct.HasMatrix = true;
            std::istringstream aMatrix (aFields[5]);
            for (double& aValue : aProduct.Matrix) {
                aMatrix >> aValue;
            }
        }
        for (const std::string& aColour : SplitAt (aFields[6], ';')) {
            std::array<double, 4> aValues {};
            std::istringstream    aWords (aColour);
            aWords >> aValues[0] >> aValues[1] >> aValues[2] >> aValues[3];
            aProduct.Colours.push_back (aValues);
        }
        for (size_t i = 7; i < aFields.size(); ++i) {
            const size_t aSpace = aFields[i].find (' ');
            aProduct.PathIds.push_back (std::stoi (aFields[i].substr (0, aSpace)));
            aProduct.PathNames.push_back (aSpace == std::string::npos ? std::string() : aFields[i].substr (aSpace + 1));
        }
        aProducts.push_back (aProduct);
    }
    return aProducts;
}

//! The meshed products of a file; theFailure holds web-ifc's output when it
//! could not read it.
inline std::vector<Product> Products (const std::string& thePath, std::string& theFailure)
{
    const Run aRun = Oracle ("products '" + thePath + "'");
    if (aRun.Status != 0) {
        theFailure = aRun.Output.substr (0, 2000);
        return std::vector<Product>();
    }
    return ProductsOf (aRun.Output);
}

//! What one run of the oracle prints for each of several files (each file's
//! part after its line "F", a tab and its path), for the command theCommand
//! ("lines", "records", "structure" or "products"): starting web-ifc takes
//! most of a second, and a test with several files started it for each.
//! theFailure holds the oracle's output when it could not read one of them.
inline std::vector<std::string> OracleOutputs (const std::string& theCommand, const std::vector<std::string>& thePaths, std::string& theFailure)
{
    std::string anArguments = theCommand;
    for (const std::string& aPath : thePaths) {
        anArguments += " '" + aPath + "'";
    }
    const Run aRun = Oracle (anArguments);
    if (aRun.Status != 0) {
        theFailure = aRun.Output.substr (0, 2000);
        return std::vector<std::string>();
    }
    if (thePaths.size() == 1) {
        return { aRun.Output };
    }
    std::vector<std::string> anOutputs;
    std::istringstream       aLines (aRun.Output);
    for (std::string aLine; std::getline (aLines, aLine);) {
        if (aLine.rfind ("F\t", 0) == 0) {
            anOutputs.emplace_back();
            if (anOutputs.size() > thePaths.size() || aLine.substr (2) != thePaths[anOutputs.size() - 1]) {
                theFailure = "the oracle's files are not those asked for: " + aLine;
                return std::vector<std::string>();
            }
        } else if (!anOutputs.empty()) {
            anOutputs.back() += aLine + "\n";
        }
    }
    if (anOutputs.size() != thePaths.size()) {
        theFailure = "the oracle read " + std::to_string (anOutputs.size()) + " of " + std::to_string (thePaths.size()) + " files";
        return std::vector<std::string>();
    }
    return anOutputs;
}

//! The largest distance between the corners of two boxes.
inline double BoxDistance (const std::array<double, 6>& theFirst, const std::array<double, 6>& theSecond)
{
    double aDistance = 0.;
    for (size_t k = 0; k < 6; ++k) {
        aDistance = std::max (aDistance, std::abs (theFirst[k] - theSecond[k]));
    }
    return aDistance;
}

inline void AddBox (std::array<double, 6>& theBox, const std::array<double, 6>& theOther)
{
    for (size_t k = 0; k < 3; ++k) {
        theBox[k] = std::min (theBox[k], theOther[k]);
        theBox[k + 3] = std::max (theBox[k + 3], theOther[k + 3]);
    }
}

inline std::array<double, 6> VoidBox()
{
    return { 1e300, 1e300, 1e300, -1e300, -1e300, -1e300 };
}

//! The written products grouped under the product of the source they come
//! from: a written mesh belongs to its nearest ancestor (itself included)
//! whose named path ends with the named path of a source product, the
//! longest such path. Keys: the ancestor's number; values: the indices of
//! theWritten.
struct Group
{
    int                      Owner = 0;
    std::vector<std::string> Path; //!< the source path it stands for
    std::vector<size_t>      Members;
    std::array<double, 6>    Box = VoidBox();
    double                   Volume = 0.;
    bool                     IsClosed = true;
};

inline std::map<int, Group> GroupBySource (const std::vector<Product>& theSource, const std::vector<Product>& theWritten)
{
    std::vector<std::vector<std::string> > aSourcePaths;
    for (const Product& aProduct : theSource) {
        aSourcePaths.push_back (aProduct.Named (aProduct.PathNames.size()));
    }
    const auto EndsWith = [] (const std::vector<std::string>& thePath, const std::vector<std::string>& theEnd) {
        return !theEnd.empty() && thePath.size() >= theEnd.size() && std::equal (theEnd.rbegin(), theEnd.rend(), thePath.rbegin());
    };
    std::map<int, Group> aGroups;
    for (size_t w = 0; w < theWritten.size(); ++w) {
        const Product& aWritten = theWritten[w];
        for (size_t aDepth = aWritten.PathNames.size(); aDepth > 0; --aDepth) {
            if (aWritten.PathNames[aDepth - 1].empty()) {
                continue;
            }
            const std::vector<std::string> aPath = aWritten.Named (aDepth);
            const std::vector<std::string>* aBest = nullptr;
            for (const std::vector<std::string>& aSourcePath : aSourcePaths) {
                if (EndsWith (aPath, aSourcePath) && (!aBest || aSourcePath.size() > aBest->size())) {
                    aBest = &aSourcePath;
                }
            }
            if (aBest) {
                Group& aGroup = aGroups[aWritten.PathIds[aDepth - 1]];
                aGroup.Owner = aWritten.PathIds[aDepth - 1];
                aGroup.Path = *aBest;
                aGroup.Members.push_back (w);
                AddBox (aGroup.Box, aWritten.Box);
                aGroup.Volume += aWritten.Volume;
                aGroup.IsClosed = aGroup.IsClosed && aWritten.IsClosed;
                break;
            }
        }
    }
    return aGroups;
}

} // namespace IFCTest

#endif
