package zq.ordanne.quarvexserver.model;

/** What the result classes share. The library does not know this class: it looks for the setters on each of them. */
public abstract class Result {
  /** -1 until the library has set it. */
  public int code = -1;

  public void setCode(int code) {
    this.code = code;
  }
}
