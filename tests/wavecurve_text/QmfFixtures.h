#pragma once
// Small wave-curve files in the XML-like text of Qmf, written by the tests
// from the format's grammar: a curve element with its start point, family
// and direction, and its sub-curves with their orbit points.
#include <sstream>
#include <string>
#include <vector>

namespace qmf_test {

struct OrbitPoint {
  double speed, u, v;
  int curveIndex, pointIndex;
};

struct SubCurve {
  std::string name;  // "RarefactionCurve", "ShockCurve", "CompositeCurve", ...
  int reasonStop;
  std::vector<OrbitPoint> points;
};

struct QmfCurve {
  std::string curveName = "WaveCurve";
  double u = 0.2, v = 0.3;
  int family = 1, direction = 20;
  std::vector<SubCurve> subCurves;
};

// One curve element; an element of another name gets no body.
inline std::string element(QmfCurve const& c) {
  std::ostringstream os;
  os.precision(17);
  os << "<CURVE curve_name=\"" << c.curveName << "\" startpoint=\"" << c.u << ' ' << c.v << "\">\n";
  if (c.curveName.find("WaveCurve") != std::string::npos) {
    os << "  <family value=\"" << c.family << "\"/>\n  <direction value=\"" << c.direction << "\"/>\n";
    for (SubCurve const& s : c.subCurves) {
      os << "  <SUBCURVE name=\"" << s.name << "\" reasonstop=\"" << s.reasonStop << "\">\n";
      for (OrbitPoint const& p : s.points)
        os << "    <ORBITPOINT lambda=\"" << p.speed << "\" coords=\"" << p.u << ' ' << p.v << "\" curveindex=\""
           << p.curveIndex << "\" pointindex=\"" << p.pointIndex << "\"/>\n";
      os << "  </SUBCURVE>\n";
    }
  }
  os << "</CURVE>\n";
  return os.str();
}

inline std::string file(std::vector<QmfCurve> const& curves) {
  std::string text = "<?xml version=\"1.0\"?>\n<QMFDATA>\n";
  for (QmfCurve const& c : curves) text += element(c);
  return text + "</QMFDATA>\n";
}

// A rarefaction of n points from the start point (0.2, 0.3) along u, with
// curve index -1 and rising speeds.
inline SubCurve rarefaction(int n, int reasonStop = 2, double u0 = 0.2, double v0 = 0.3, int curveIndex = -1) {
  SubCurve s{"RarefactionCurve", reasonStop, {}};
  for (int i = 0; i < n; ++i) s.points.push_back({1.0 + 0.1 * i, u0 + 0.01 * i, v0, curveIndex, i});
  return s;
}

}  // namespace qmf_test
