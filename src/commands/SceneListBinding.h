#pragma once
// The scene list a command draws into: built on one scene, the command keeps
// a list of its own holding that scene; built on a list, it refers to that
// list (which must outlive the command).

#include "plenar/SourceScene.h"
#include "plenar/SourceSceneRefList.h"

class SceneListBinding {
public:
  explicit SceneListBinding(plenar::SourceScene& scene) : own_(scene), list_(own_) {}
  explicit SceneListBinding(plenar::SourceSceneRefList const& list) : list_(list) {}
  SceneListBinding(SceneListBinding const&) = delete;
  SceneListBinding& operator=(SceneListBinding const&) = delete;

  plenar::SourceSceneRefList const& sceneList() const { return list_; }

private:
  plenar::SourceSceneRefList own_;
  plenar::SourceSceneRefList const& list_;
};
