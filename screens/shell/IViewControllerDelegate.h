#pragma once
// A screen's controller as the scene states see it. Implementers are scene
// components: the states call ViewWillAppear by name as a timed call on them.
class IViewControllerDelegate {
  public:
    virtual ~IViewControllerDelegate() = default;
    virtual void ViewWillAppear() = 0;
    virtual void ViewWillDisappear() = 0;
};
